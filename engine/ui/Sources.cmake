# Sources of engine/ui
