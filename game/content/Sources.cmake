# Sources of game/content
list(APPEND GAME_SOURCES content/meshes/CarBodyBuilder.cpp content/meshes/CarMeshes.cpp)
