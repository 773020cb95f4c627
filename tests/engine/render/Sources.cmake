# Sources of tests/engine/render
list(APPEND ENGINE_TEST_SOURCES render/MeshBuilderTest.cpp render/ImageCanvasTest.cpp)
list(APPEND ENGINE_TEST_SOURCES render/CameraTest.cpp render/RenderSystemTest.cpp render/Draw2DTest.cpp render/AnimationTest.cpp render/ParticleSystemTest.cpp render/MaterialTest.cpp
  render/LensDistortionTest.cpp render/SkyTest.cpp)
