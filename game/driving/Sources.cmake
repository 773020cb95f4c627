# Sources of game/driving
list(APPEND GAME_SOURCES
  driving/BoostFlames.cpp
  driving/CameraFailManager.cpp
  driving/CoinsMovment.cpp
  driving/CountdownGraphical.cpp
  driving/CrashImpact.cpp
  driving/DrivingRig.cpp
  driving/GamePlayManager.cpp
  driving/GhostRace.cpp
  driving/GoBLinkerCar.cpp
  driving/HudDimmer.cpp
  driving/HudSpeedometer.cpp
  driving/HeadLook.cpp
  driving/Magnet.cpp
  driving/MobileButtons.cpp
  driving/ModeManager.cpp
  driving/NeedleHandler.cpp
  driving/NewLensCorrection.cpp
  driving/PlayerCrashHook.cpp
  driving/RunInterruptionPause.cpp
  driving/SetMeFalse.cpp
  driving/SetSpecificFalse.cpp
  driving/TriggerEnterCar.cpp
  driving/VrSettings.cpp
)
