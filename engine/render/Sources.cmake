# Sources of engine/render
list(APPEND ENGINE_SOURCES
  render/Animation.cpp render/AnimationClip.cpp render/AnimationCurve.cpp render/Animator.cpp
  render/RenderBounds.cpp render/Camera.cpp render/CameraEffect.cpp render/CanvasGroup.cpp
  render/Draw2D.cpp render/Draw2DStore.cpp render/Gl2DPass.cpp render/GlProgram.cpp
  render/GlRenderer.cpp render/GlRendererEyePair.cpp render/GlRendererOverdraw.cpp render/GlRendererParticles.cpp render/GlRendererSky.cpp render/GlRendererTargets.cpp render/GlShaderSources.cpp render/LensDistortion.cpp render/Light.cpp render/Material.cpp
  render/MaterialPropertyBlock.cpp render/Mesh.cpp render/MeshRenderer.cpp render/OffscreenContext.cpp
  render/ParticleSystem.cpp render/RenderSettings.cpp render/RenderSystem.cpp render/ScreenCapture.cpp
  render/StbImageWrite.cpp render/Window.cpp)
list(APPEND ENGINE_SOURCES render/MeshBuilder.cpp render/ImageCanvas.cpp)
