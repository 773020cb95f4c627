# Sources of tests/game/content
