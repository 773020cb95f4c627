# Sources of kits/vehicle/controls
list(APPEND KITS_SOURCES vehicle/controls/TouchButton.cpp vehicle/controls/SteeringWheelWidget.cpp)
