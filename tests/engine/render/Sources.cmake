# Sources of tests/engine/render
list(APPEND ENGINE_TEST_SOURCES render/MeshBuilderTest.cpp render/ImageCanvasTest.cpp)
