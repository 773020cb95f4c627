# Sources of game/progress
list(APPEND GAME_SOURCES
  progress/ProgressClock.cpp
  progress/DailyTuning.cpp
  progress/DailyReward.cpp
)
