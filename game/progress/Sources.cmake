# Sources of game/progress
list(APPEND GAME_SOURCES
  progress/DailyReward.cpp
  progress/DailyTuning.cpp
  progress/GhostRecording.cpp
  progress/MissionCatalog.cpp
  progress/Missions.cpp
  progress/ProgressClock.cpp
  progress/ProgressDump.cpp
  progress/ProgressPanel.cpp
  progress/RunRecords.cpp
  progress/UpgradeShop.cpp
)
