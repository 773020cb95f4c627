# Sources of game/core
list(APPEND GAME_SOURCES
  core/GamePrefs.cpp
  core/RunState.cpp
  core/RunTuning.cpp
  core/RunEarnings.cpp
  core/CoinBank.cpp
  core/AppAddresses.cpp
  core/DeveloperMode.cpp
  core/GameLanguages.cpp
  core/SceneTextTranslator.cpp
  core/events/NoxEase.cpp
  core/events/NoxTweener.cpp
  core/events/NoxEvents.cpp
  core/events/RewardEvents.cpp
  core/events/Nox.cpp
  core/events/NoxButton.cpp
  core/events/SoundController.cpp
)
