# Sources of tests/game/vr
list(APPEND GAME_TEST_SOURCES
  vr/VrRunTest.cpp
  vr/VrViewTest.cpp
)
