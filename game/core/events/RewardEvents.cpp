/*
 * Detaches every subscriber from the reward timer's three static events.
 */
#include "game/core/events/RewardEvents.h"

namespace game {

void RewardEvents::Reset() {
    CheckIfRewaredVideoAvailable.Clear();
    RewardTimerStop.Clear();
    RewardTimerStart.Clear();
}

}  // namespace game
