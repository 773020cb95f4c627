# Sources of game/content
