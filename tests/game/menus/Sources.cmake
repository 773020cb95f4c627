# Sources of tests/game/menus
list(APPEND GAME_TEST_SOURCES
  menus/TotalCurrencyTest.cpp
)
list(APPEND GAME_TEST_SOURCES
  menus/MenuTweenTest.cpp
  menus/MenuTextsTest.cpp
  menus/MenuWidgetsTest.cpp
  menus/RunChoiceTest.cpp
  menus/GarageCarIsDrivenTest.cpp
  e2e/MenuNavigationTest.cpp
  e2e/RunChoiceRunTest.cpp
  e2e/SaveRaceRunTest.cpp
  menus/ItemPurchaseTest.cpp
  e2e/AddedLocationRunTest.cpp
  e2e/AddedCarRunTest.cpp
  e2e/LayoutFitRunTest.cpp
)
