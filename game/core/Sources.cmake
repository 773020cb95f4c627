# Sources of game/core
list(APPEND GAME_SOURCES
  core/GamePrefs.cpp
  core/RunEarnings.cpp
)
