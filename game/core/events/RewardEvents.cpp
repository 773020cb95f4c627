/*
 * Drops every listener of the three static reward-timer events.
 */
#include "game/core/events/RewardEvents.h"

void RewardEvents::Reset() {
    CheckIfRewaredVideoAvailable.Clear();
    RewardTimerStop.Clear();
    RewardTimerStart.Clear();
}
