# Sources of game/core
