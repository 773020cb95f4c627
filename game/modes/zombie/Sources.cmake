# Sources of game/modes/zombie
list(APPEND GAME_SOURCES
  modes/zombie/AnimationFix.cpp
  modes/zombie/DeadZombie.cpp
  modes/zombie/GameControllerZombie.cpp
  modes/zombie/NormalZombieController.cpp
  modes/zombie/PatchResetZombie.cpp
  modes/zombie/RagDollDataCopier.cpp
  modes/zombie/SmartZombieController.cpp
  modes/zombie/ZombieDumpSection.cpp
  modes/zombie/ZombieExplosion.cpp
  modes/zombie/ZombieGroupRecycler.cpp
  modes/zombie/ZombieHit.cpp
  modes/zombie/ZombieLunge.cpp
  modes/zombie/ZombieModeCar.cpp
  modes/zombie/ZombieModeFlags.cpp
  modes/zombie/ZombieModeScene.cpp
  modes/zombie/ZombieSpawnRhythm.cpp
  modes/zombie/ZombieSplat.cpp
  modes/zombie/ZombieTemplates.cpp
  modes/zombie/ZombieTuning.cpp
)
