// The scene "Level1".
#pragma once

void BuildLevel1Scene();
