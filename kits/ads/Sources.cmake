# Sources of kits/ads
list(APPEND KITS_SOURCES
  ads/AdsConfig.cpp
  ads/AdSurface.cpp
  ads/SdkWorker.cpp
  ads/MainThreadQueue.cpp
  ads/AdMobAd.cpp
  ads/AdMobNetwork.cpp
  ads/SecondNetwork.cpp
)
