# Sources of engine/platform
