# Sources of kits/parking
list(APPEND KITS_SOURCES
  parking/ParkingAudio.cpp
  parking/ParkingCamera.cpp
  parking/ParkingEnvironment.cpp
  parking/ParkingGameFlow.cpp
  parking/ParkingHud.cpp
  parking/ParkingObstacle.cpp
  parking/ParkingPools.cpp
  parking/ParkingSettings.cpp
  parking/ParkingSkins.cpp
  parking/ParkingSpawner.cpp
  parking/ParkingTouchInput.cpp
  parking/ParkingTutorial.cpp
  parking/Tween.cpp
)
