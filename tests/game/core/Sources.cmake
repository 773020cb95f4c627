# Sources of tests/game/core
list(APPEND GAME_TEST_SOURCES
  core/RunEarningsTest.cpp
  core/GamePrefsTest.cpp
)
