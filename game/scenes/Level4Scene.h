// The scene "Level4".
#pragma once

void BuildLevel4Scene();
