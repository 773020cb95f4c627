/*
 * Returns the event hub to its starting state.
 */
#include "game/core/events/NoxEvents.h"

namespace game {

void NoxEvents::Reset() {
    // The list is kept by hand: an event added to the class must be added here, or its subscribers
    // survive a reset.
    for (NamedEvent* e :
         {&PlaySingleShotSound,   &PlayLoopSound,     &StopLoopSound, &playSound,     &MuteSound,
          &PlayMenuTween,         &OnBackButtonPress, &VRModeChange,  &NoxActionCall, &NoxTweenCall,
          &CheckIfVideoAvailable, &showAdd,           &showVideo,     &OnGameStart,   &OnGameEnd,
          &OnGamePause,           &OnPlayerPickup,    &OnSwipe,       &OnScoreUpdate, &OnShowLeaderboard})
        e->Clear();
    isEffectsEnabled = true;
    isVideoAvailableToShow = false;
}

}  // namespace game
