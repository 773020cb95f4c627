# Sources of tests/game/modes/zombie and the end-to-end zombie runs
list(APPEND GAME_TEST_SOURCES
  modes/zombie/GameControllerZombieTest.cpp
  modes/zombie/ZombieBehavioursTest.cpp
  modes/zombie/ZombieMeshesTest.cpp
  modes/zombie/ZombieLookTest.cpp
  modes/zombie/ZombieModeFlagsTest.cpp
  modes/zombie/ZombieTuningTest.cpp
  e2e/ZombieRunTest.cpp
)
