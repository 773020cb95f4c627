# Sources of tests/game/ui
list(APPEND GAME_TEST_SOURCES
  ui/UiStyleLoaderTest.cpp
  ui/UiKitMatchesHudTest.cpp
  ui/UiKitTest.cpp
  ui/UiMenuWidgetsTest.cpp
  ui/UiSkinTest.cpp
  ui/UiLazyArtTest.cpp
  e2e/ShippedFontsRunTest.cpp
)
