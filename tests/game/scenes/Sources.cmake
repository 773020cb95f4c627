# Sources of tests/game/scenes and the end-to-end runs of the location scenes
list(APPEND GAME_TEST_SOURCES
  scenes/CameraRigsTest.cpp
  scenes/LocationWeatherTest.cpp
  scenes/LocationSceneTest.cpp
  scenes/TunnelLookTest.cpp
  scenes/PlayerCarLooksTest.cpp
  scenes/HudClearanceTest.cpp
  e2e/HighwayRunTest.cpp
  e2e/ControlsRunTest.cpp
  e2e/HighwayFaultsTest.cpp
  e2e/DisplayOptionsRunTest.cpp
  e2e/TrafficRunTest.cpp
  e2e/VrHudTest.cpp
  e2e/SpeedometerRunTest.cpp
  e2e/BoostRunTest.cpp
  e2e/FirstRunTest.cpp
  e2e/SoundRunTest.cpp
  e2e/GoldenRunTest.cpp
  e2e/StartupChainTest.cpp
  e2e/DesktopShellTest.cpp
)
