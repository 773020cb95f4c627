# Tests of kits/vehicle
list(APPEND KITS_TEST_SOURCES
  vehicle/CarTuningCatalogTest.cpp
  vehicle/VehicleSettingsTest.cpp
  vehicle/AudioSourceCreatorTest.cpp
  vehicle/ChaseCameraTest.cpp
  vehicle/CarLightsTest.cpp
)
list(APPEND KITS_TEST_SOURCES
  vehicle/CarControllerTest.cpp
  vehicle/DeterminismTest.cpp
)
list(APPEND KITS_TEST_SOURCES vehicle/BlobShadowTest.cpp vehicle/WheelModelPoseTest.cpp vehicle/CameraShakeTest.cpp vehicle/SteeringWheelModelTest.cpp
  vehicle/TrackVisualsTest.cpp)
