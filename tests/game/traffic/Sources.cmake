# Sources of tests/game/traffic
list(APPEND GAME_TEST_SOURCES
  traffic/HeadingAssistTest.cpp
  traffic/HighwayTrafficSideTest.cpp
  traffic/HWY_GameplayHandlerTest.cpp
  traffic/HWY_PlayerHandlerTest.cpp
  traffic/HWY_PropertiesTest.cpp
  traffic/HWY_TrafficPoolTest.cpp
)
