# Sources of game/ads
