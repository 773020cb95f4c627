# Sources of kits/vehicle
list(APPEND KITS_SOURCES
  vehicle/VehicleSettings.cpp
  vehicle/CarTuningCatalog.cpp
  vehicle/ChaseCamera.cpp
  vehicle/CarLights.cpp
  vehicle/KeyboardCarInput.cpp
  vehicle/AudioSourceCreator.cpp
  vehicle/CarSounds.cpp
)
list(APPEND KITS_SOURCES
  vehicle/CarController.cpp
  vehicle/CarBuilder.cpp
  vehicle/VehicleTestTrack.cpp
  vehicle/CarVisuals.cpp
  vehicle/TrackVisuals.cpp
)
list(APPEND KITS_SOURCES vehicle/BlobShadow.cpp vehicle/BlobShadowBatch.cpp)
list(APPEND KITS_SOURCES vehicle/WheelModelPose.cpp vehicle/SteeringWheelModel.cpp vehicle/CameraShake.cpp)
