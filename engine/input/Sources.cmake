list(APPEND ENGINE_SOURCES input/Input.cpp input/InputAxisMap.cpp input/DeviceInput.cpp input/SdlInput.cpp input/KeyBindings.cpp)
