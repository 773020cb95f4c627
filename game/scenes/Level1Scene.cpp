// "Level1": the city (rain every second run, tunnels) highway.
#include "game/scenes/Level1Scene.h"

#include "game/scenes/LocationScene.h"

void BuildLevel1Scene() { LocationScene::Build(content::Location::City); }
