# Sources of engine/audio
