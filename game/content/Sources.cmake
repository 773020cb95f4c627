# Sources of game/content
list(APPEND GAME_SOURCES content/meshes/CarBodyBuilder.cpp content/meshes/CarMeshes.cpp content/meshes/CockpitMeshes.cpp)
list(APPEND GAME_SOURCES content/sound/GameSounds.cpp content/sound/SoundEffects.cpp content/sound/MusicLoops.cpp content/sound/Instruments.cpp)
include(${CMAKE_CURRENT_SOURCE_DIR}/content/sound/SoundRecipe.cmake)
list(APPEND GAME_SOURCES content/meshes/LocationStyle.cpp content/meshes/RoadMeshes.cpp content/meshes/SceneryMeshes.cpp content/meshes/PropMeshes.cpp)
list(APPEND GAME_SOURCES content/art/IconPainter.cpp content/art/FlagPainter.cpp content/art/Icons.cpp)
list(APPEND GAME_SOURCES content/art/ModeIcons.cpp content/art/PromoPosters.cpp content/art/LocationPainter.cpp)
list(APPEND GAME_SOURCES content/meshes/ZombieMeshes.cpp content/meshes/ZombieLimbs.cpp)
list(APPEND GAME_SOURCES content/meshes/ShieldMeshes.cpp content/meshes/BoostFlameMeshes.cpp)
