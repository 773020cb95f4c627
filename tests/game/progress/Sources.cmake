# Sources of tests/game/progress
list(APPEND GAME_TEST_SOURCES
  progress/DailyRewardTest.cpp
  progress/MissionsRunTest.cpp
  progress/DailyPanelRunTest.cpp
  progress/GhostRunTest.cpp
)
