# Sources of engine/platform
list(APPEND ENGINE_SOURCES platform/PlatformSystem.cpp platform/Screen.cpp platform/Application.cpp
  platform/SystemLanguage.cpp platform/UrlPolicy.cpp platform/NetworkProbe.cpp platform/QualitySettings.cpp
  platform/SystemInfo.cpp platform/Vibration.cpp platform/Letterbox.cpp platform/WindowState.cpp
  platform/WindowShortcuts.cpp)
