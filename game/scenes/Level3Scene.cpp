// "Level3": the desert highway.
#include "game/scenes/Level3Scene.h"

#include "game/scenes/LocationScene.h"

void BuildLevel3Scene() { LocationScene::Build(content::Location::Desert); }
