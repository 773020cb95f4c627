# Sources of game/ads
list(APPEND GAME_SOURCES
  ads/AdBootstrap.cpp
  ads/AdManager.cpp
  ads/AdsDumpSection.cpp
  ads/AdvertPage.cpp
  ads/CoinPurchase.cpp
  ads/CrossPromotion.cpp
  ads/KestorCrossPromotion.cpp
  ads/PromotionCycle.cpp
  ads/KestorDoubleCoin.cpp
  ads/KestorSelfDisable.cpp
  ads/RateUsManager.cpp
  ads/RewardedVideoTimeManager.cpp
  ads/WatchVideoManager.cpp
)
