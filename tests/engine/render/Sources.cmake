# Sources of tests/engine/render
