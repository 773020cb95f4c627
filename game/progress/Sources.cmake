# Sources of game/progress
list(APPEND GAME_SOURCES
  progress/ProgressDump.cpp
  progress/RunRecords.cpp
  progress/UpgradeShop.cpp
)
