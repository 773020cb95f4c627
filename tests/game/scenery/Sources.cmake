list(APPEND GAME_TEST_SOURCES scenery/SceneryTest.cpp)
