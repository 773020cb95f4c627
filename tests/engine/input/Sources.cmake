list(APPEND ENGINE_TEST_SOURCES input/InputAxisMapTest.cpp input/InputAxesTest.cpp input/DeviceInputTest.cpp
  input/SdlInputTest.cpp input/KeyBindingsTest.cpp)
