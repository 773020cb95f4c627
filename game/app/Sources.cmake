# Sources of game/app
list(APPEND GAME_SOURCES
  app/SceneLoadFallback.cpp
  app/SplashScreen.cpp
  app/StartScreen.cpp
  app/Loading.cpp
  app/DontDestroy.cpp
  app/ExitGame.cpp
  app/GDPRManager.cpp
  app/KestorApplicationVersion.cpp
  app/QualityManager.cpp
  app/ScreenResolution.cpp
  app/DisplayOptions.cpp
  app/test.cpp
  app/StartupScenes.cpp
)
