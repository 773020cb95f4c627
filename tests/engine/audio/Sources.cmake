list(APPEND ENGINE_TEST_SOURCES audio/AudioSourceTest.cpp audio/AudioSystemTest.cpp audio/AudioClipTest.cpp
  audio/ClipFileTest.cpp audio/DeviceReopenTest.cpp)
