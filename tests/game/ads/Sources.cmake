# Sources of tests/game/ads
list(APPEND GAME_TEST_SOURCES
  ads/AdManagerTest.cpp
  ads/CrossPromotionTest.cpp
  ads/RateUsManagerTest.cpp
  ads/RewardedVideoTimeManagerTest.cpp
  e2e/AdsRunTest.cpp
  e2e/FreeCoinsRunTest.cpp
)
