// One named effect of the sound player: the clip played when a request's name is
// contained in `name`, at `volume`.
#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace game {

struct SoundsAndName {
    std::string name;
    std::shared_ptr<rv::AudioClip> clip;  // null: the request logs that no clip is attached
    float volume = 0.5f;                  // 0..1
};

}  // namespace game
