# Sources of tests/game/driving
list(APPEND GAME_TEST_SOURCES
  driving/CountdownGraphicalTest.cpp
  driving/GamePlayManagerTest.cpp
  driving/HudDimmerTest.cpp
  driving/MobileButtonsTest.cpp
  driving/PropsTest.cpp
  driving/RunInterruptionPauseTest.cpp
)
