# Sources of tests/game/app
list(APPEND GAME_TEST_SOURCES
  app/StartupTest.cpp
  app/AppShellTest.cpp
  e2e/AppShellRunTest.cpp
  e2e/ProgressRunTest.cpp
  e2e/RecordsPanelRunTest.cpp
  e2e/CrossPromotionRunTest.cpp
)
