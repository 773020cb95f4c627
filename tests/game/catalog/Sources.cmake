# Tests of game/catalog
list(APPEND GAME_TEST_SOURCES
  catalog/EconomyTest.cpp
  catalog/LocationLooksTest.cpp
)
