# Sources of game/ads
list(APPEND GAME_SOURCES
  ads/KestorDoubleCoin.cpp
  ads/KestorSelfDisable.cpp
  ads/RateUsManager.cpp
)
