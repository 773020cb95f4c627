// "Level4": the forest (tunnels) highway.
#include "game/scenes/Level4Scene.h"

#include "game/scenes/LocationScene.h"

void BuildLevel4Scene() { LocationScene::Build(content::Location::Forest); }
