# Sources of tests/game/ads
list(APPEND GAME_TEST_SOURCES
  ads/RateUsManagerTest.cpp
)
