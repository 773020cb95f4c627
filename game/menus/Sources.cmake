# Sources of game/menus
list(APPEND GAME_SOURCES
  menus/GameModeSelection.cpp
  menus/GamePlayModeSelection.cpp
  menus/TotalCurrency.cpp
  menus/ControlsDialog.cpp
  menus/ControlsPanelBuilder.cpp
  menus/OpenMenuPanel.cpp
  menus/MainMenu.cpp
  menus/MenuBackButton.cpp
  menus/ItemPurchase.cpp
  menus/CarSelection.cpp
  menus/LevelSelection.cpp
  menus/GarageTurntable.cpp
  menus/GarageUpgrades.cpp
  menus/videoUnlockLevel.cpp
  menus/SettingDialog.cpp
  menus/ControllerSelection.cpp
  menus/controlSelection.cpp
  menus/MenuLevelManager.cpp
  menus/MenusTweenHolder.cpp
  menus/blinkingText.cpp
  menus/Tutorial.cpp
  menus/MenuStateSection.cpp
  menus/MenuBuildKit.cpp
  menus/MenuPanelsBuilder.cpp
)
