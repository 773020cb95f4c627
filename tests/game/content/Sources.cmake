# Sources of tests/game/content
list(APPEND GAME_TEST_SOURCES content/GameSoundTest.cpp)
list(APPEND GAME_TEST_SOURCES content/CarMeshTest.cpp content/IconsArtTest.cpp content/MeshArtPreviewTest.cpp)
list(APPEND GAME_TEST_SOURCES content/CardPicturesTest.cpp)
