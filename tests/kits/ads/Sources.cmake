# Sources of tests/kits/ads
list(APPEND KITS_TEST_SOURCES
  ads/AdsConfigTest.cpp
  ads/AdMobNetworkTest.cpp
  ads/SecondNetworkTest.cpp
)
