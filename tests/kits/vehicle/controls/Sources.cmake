list(APPEND KITS_TEST_SOURCES vehicle/controls/TouchButtonTest.cpp vehicle/controls/SteeringWheelWidgetTest.cpp)
