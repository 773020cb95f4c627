list(APPEND ENGINE_TEST_SOURCES platform/ApplicationTest.cpp platform/ScreenTest.cpp platform/WindowStateTest.cpp
  platform/InstalledAppsTest.cpp platform/QualityTunerTest.cpp platform/QuitSignalTest.cpp
  platform/UserFoldersTest.cpp platform/AppLifecycleTest.cpp)
