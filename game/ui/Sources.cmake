# Sources of game/ui: the game's UI toolkit and its style sheet
list(APPEND GAME_SOURCES
  ui/UiButtons.cpp
  ui/UiCards.cpp
  ui/UiControls.cpp
  ui/UiDialogs.cpp
  ui/UiHud.cpp
  ui/UiIconCaption.cpp
  ui/UiKit.cpp
  ui/UiMirror.cpp
  ui/UiPanelArt.cpp
  ui/UiSkin.cpp
  ui/UiStyle.cpp
  ui/UiStyleLoader.cpp
  ui/UiTextFit.cpp
)
