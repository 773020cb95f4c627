# Sources of game/driving
