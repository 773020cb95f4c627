# Sources of engine/platform
list(APPEND ENGINE_SOURCES platform/PlatformSystem.cpp platform/Screen.cpp platform/Application.cpp
  platform/SystemLanguage.cpp platform/UrlPolicy.cpp platform/NetworkProbe.cpp platform/QualitySettings.cpp
  platform/SystemInfo.cpp platform/Vibration.cpp platform/Letterbox.cpp platform/WindowState.cpp
  platform/WindowShortcuts.cpp platform/InstalledApps.cpp)
# The installed-app answer: the desktop's here; InstalledAppsAndroid.cpp (the package manager
# through JNI) is for the Android build only and is not compiled on Linux.
if(ANDROID)
  list(APPEND ENGINE_SOURCES platform/InstalledAppsAndroid.cpp)
else()
  list(APPEND ENGINE_SOURCES platform/InstalledAppsDesktop.cpp)
endif()
