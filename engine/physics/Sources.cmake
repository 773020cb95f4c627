# Sources of engine/physics
