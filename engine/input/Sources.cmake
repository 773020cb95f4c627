list(APPEND ENGINE_SOURCES input/Input.cpp)
