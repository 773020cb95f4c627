// One named group of panel tweens. Each play swaps every tween's begin and finish, clears
// its delay and starts it, so a group plays the other way on each request.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace game {

class NoxTweener;

struct MenuTween {
    std::string MenuName;
    std::vector<rv::Handle<NoxTweener>> tweens;
    void PlayTween();
};

}  // namespace game
