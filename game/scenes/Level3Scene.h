// The scene "Level3".
#pragma once

void BuildLevel3Scene();
