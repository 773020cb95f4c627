# Sources of game/catalog
list(APPEND GAME_SOURCES
  catalog/Economy.cpp
  catalog/LocationLook.cpp
  catalog/LocationLooks.cpp
  catalog/MenuCatalog.cpp
  catalog/PlayerCars.cpp
)
