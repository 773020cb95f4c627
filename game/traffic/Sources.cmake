# Sources of game/traffic
list(APPEND GAME_SOURCES
  traffic/HeadingAssist.cpp
  traffic/HighwayTrafficSide.cpp
  traffic/Autopilot.cpp
  traffic/HWY_BoundsExtension.cpp
  traffic/DrivingAids.cpp
  traffic/HWY_GameplayHandler.cpp
  traffic/HWY_MenuHandlerGameplay.cpp
  traffic/HWY_PlayerHandler.cpp
  traffic/HWY_Pool.cpp
  traffic/HWY_Properties.cpp
  traffic/HWY_RoadPooling.cpp
  traffic/TrafficCarBase.cpp
  traffic/HWY_TrafficCarController.cpp
  traffic/HWY_TrafficCarTwoController.cpp
  traffic/TrafficPoolBase.cpp
  traffic/HWY_TrafficPooling.cpp
  traffic/HWY_Viewport.cpp
  traffic/ShieldBubble.cpp
  traffic/TrafficDumpSection.cpp
  traffic/TrafficTuning.cpp
)
