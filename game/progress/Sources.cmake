# Sources of game/progress
list(APPEND GAME_SOURCES
  progress/ProgressClock.cpp
  progress/DailyTuning.cpp
  progress/DailyReward.cpp
  progress/MissionCatalog.cpp
  progress/Missions.cpp
  progress/ProgressDump.cpp
  progress/ProgressPanel.cpp
)
