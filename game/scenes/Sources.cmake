# Sources of game/scenes
list(APPEND GAME_SOURCES
  scenes/CockpitRig.cpp
  scenes/GameStateSection.cpp
  scenes/Level1Scene.cpp
  scenes/Level2Scene.cpp
  scenes/Level3Scene.cpp
  scenes/Level4Scene.cpp
  scenes/LocationLife.cpp
  scenes/LocationLook.cpp
  scenes/LocationScene.cpp
  scenes/LocationTraffic.cpp
  scenes/RoadsideScenery.cpp
  scenes/ScenarioHooks.cpp
)
list(APPEND GAME_SOURCES scenes/UiSkin.cpp scenes/VrHudHider.cpp)
