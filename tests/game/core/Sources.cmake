# Sources of tests/game/core
list(APPEND GAME_TEST_SOURCES
  core/RunEarningsTest.cpp
  core/GameModeTest.cpp
  core/GamePrefsTest.cpp
  core/RunStateTest.cpp
  core/RunTuningTest.cpp
  core/CoinBankTest.cpp
)
include(${CMAKE_CURRENT_LIST_DIR}/events/Sources.cmake)
