# Tests of kits/parking
list(APPEND KITS_TEST_SOURCES
  parking/ParkingCameraTest.cpp
  parking/TweenTest.cpp
  parking/ParkingSettingsTest.cpp
)
