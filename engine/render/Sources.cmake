# Sources of engine/render
list(APPEND ENGINE_SOURCES render/MeshBuilder.cpp render/ImageCanvas.cpp)
