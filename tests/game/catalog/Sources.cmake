# Tests of game/catalog
list(APPEND GAME_TEST_SOURCES
  catalog/LocationLooksTest.cpp
)
