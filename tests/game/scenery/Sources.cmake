list(APPEND GAME_TEST_SOURCES scenery/SceneryTest.cpp scenery/RoadsideLodTest.cpp
  scenery/MeshLodTest.cpp)
