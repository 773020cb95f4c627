# Sources of game/menus
list(APPEND GAME_SOURCES
  menus/GameModeSelection.cpp
  menus/GamePlayModeSelection.cpp
  menus/TotalCurrency.cpp
  menus/MainMenuSceneBuilder.cpp
)
