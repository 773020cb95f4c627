# Sources of tests/game/content
list(APPEND GAME_TEST_SOURCES content/GameSoundTest.cpp)
