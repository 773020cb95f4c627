# Sources of engine/render
