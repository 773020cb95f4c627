// "Level2": the snowfield (snow every second run) highway.
#include "game/scenes/Level2Scene.h"

#include "game/scenes/LocationScene.h"

void BuildLevel2Scene() { LocationScene::Build(content::Location::Snow); }
