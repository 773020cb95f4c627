# Sources of game/traffic
