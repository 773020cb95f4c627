// Clip length: the latest point of any channel or event.
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace rv {

float AnimationClip::length() const {
    float l = alpha.duration();
    for (int i = 0; i < 3; ++i)
        l = std::max({l, position[i].duration(), scale[i].duration(), rotation[i].duration()});
    for (const auto& e : events) l = std::max(l, e.time);
    return l;
}

}  // namespace rv
