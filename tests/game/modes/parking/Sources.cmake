# Sources of tests/game/modes/parking
list(APPEND GAME_TEST_SOURCES
  modes/parking/LevelControllerTest.cpp
  modes/parking/LevelDatabaseTest.cpp
  modes/parking/LevelGeneratorTest.cpp
  modes/parking/LevelSolverTest.cpp
  modes/parking/MovableControllerTest.cpp
  modes/parking/ParkedCarFitTest.cpp
  modes/parking/ParkingLookTest.cpp
  modes/parking/ParkingStarsTest.cpp
  modes/parking/PlacementTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  e2e/ParkingRunTest.cpp
)
