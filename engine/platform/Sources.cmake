# Sources of engine/platform
list(APPEND ENGINE_SOURCES platform/PlatformSystem.cpp platform/Screen.cpp platform/Application.cpp
  platform/SystemLanguage.cpp platform/UrlPolicy.cpp platform/NetworkProbe.cpp platform/QualitySettings.cpp
  platform/SystemInfo.cpp platform/Vibration.cpp platform/Letterbox.cpp platform/WindowState.cpp
  platform/WindowShortcuts.cpp platform/InstalledApps.cpp platform/QualityTuner.cpp platform/QuitSignal.cpp
  platform/UserFolders.cpp platform/CrashHandler.cpp platform/WindowPolicy.cpp)
# The installed-app answer and the surface scaler: the desktop's here; InstalledAppsAndroid.cpp
# (the package manager through JNI) and SurfaceScaleAndroid.cpp (the window's buffer size)
# are for the Android build only and are not compiled on Linux.
if(ANDROID)
  list(APPEND ENGINE_SOURCES platform/InstalledAppsAndroid.cpp platform/SurfaceScaleAndroid.cpp)
else()
  list(APPEND ENGINE_SOURCES platform/InstalledAppsDesktop.cpp platform/SurfaceScaleDesktop.cpp)
endif()
