# Sources of tests/game/core/events
list(APPEND GAME_TEST_SOURCES
  core/events/NoxTest.cpp
  core/events/NoxButtonTest.cpp
  core/events/SoundControllerTest.cpp
)
