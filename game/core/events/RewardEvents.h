// Static events of the free-coins reward timer: asking whether a rewarded video can be
// offered, and starting or stopping the timer. Sender: the asking object's name or "".
#pragma once
#include <string>

#include "engine/core/Event.h"

namespace game {

class RewardEvents {
public:
    using NamedEvent = rv::Event<const std::string&>;
    inline static NamedEvent CheckIfRewaredVideoAvailable;
    inline static NamedEvent RewardTimerStop;
    inline static NamedEvent RewardTimerStart;

    static void Reset();
};

}  // namespace game
