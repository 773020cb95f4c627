# Sources of game/modes/parking
list(APPEND GAME_SOURCES
  modes/parking/GameConfigurations.cpp
  modes/parking/LevelController.cpp
  modes/parking/LevelDatabase.cpp
  modes/parking/LevelGenerator.cpp
  modes/parking/LevelMapFlow.cpp
  modes/parking/LevelSetup.cpp
  modes/parking/LevelSolver.cpp
  modes/parking/LevelUndo.cpp
  modes/parking/MovableController.cpp
  modes/parking/ParkedCarShadow.cpp
  modes/parking/ParkingDumpSection.cpp
  modes/parking/ParkingHudBuilder.cpp
  modes/parking/ParkingJamScene.cpp
  modes/parking/ParkingLotLook.cpp
  modes/parking/ParkingModels.cpp
  modes/parking/ParkingStars.cpp
  modes/parking/Placement.cpp
)
