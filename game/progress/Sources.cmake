# Sources of game/progress
list(APPEND GAME_SOURCES
  progress/RunRecords.cpp
  progress/UpgradeShop.cpp
)
