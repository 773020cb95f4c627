# Sources of game/scenery
list(APPEND GAME_SOURCES
  scenery/SnowFollow.cpp scenery/WindRotate.cpp scenery/ObjectRotate.cpp scenery/MaterialRandomChanger.cpp
  scenery/MeterialcolorChange.cpp scenery/PoolManagerNox.cpp scenery/takeScreenShot.cpp scenery/RoadsideLod.cpp
  scenery/MeshLod.cpp)
