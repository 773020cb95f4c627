// The scene "Level2".
#pragma once

void BuildLevel2Scene();
