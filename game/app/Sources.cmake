# Sources of game/app
list(APPEND GAME_SOURCES
  app/SceneLoadFallback.cpp
  app/SplashScreen.cpp
  app/StartScreen.cpp
  app/Loading.cpp
  app/DontDestroy.cpp
  app/StartupScenes.cpp
)
