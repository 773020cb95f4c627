// The menus' event hub: static events whose sender is the name being announced (a sound,
// a loop, a menu, an action id) or empty where nothing is named. Menu components, buttons
// and the sound player meet here without holding references to one another.
#pragma once
#include <string>

#include "engine/core/Event.h"

namespace game {

class NoxEvents {
public:
    // Sender: the name announced; "" stands for "no sender".
    using NamedEvent = rv::Event<const std::string&>;

    // Sound and music (SoundController listens).
    inline static NamedEvent PlaySingleShotSound;  // sound name
    inline static NamedEvent PlayLoopSound;        // loop name
    inline static NamedEvent StopLoopSound;        // loop name
    inline static NamedEvent playSound;            // master volume 1
    inline static NamedEvent MuteSound;            // master volume 0

    // Menus.
    inline static NamedEvent PlayMenuTween;  // menu name
    inline static NamedEvent OnBackButtonPress;
    inline static NamedEvent VRModeChange;

    // Scripted actions and tweens run by buttons (action or tween id).
    inline static NamedEvent NoxActionCall;
    inline static NamedEvent NoxTweenCall;

    // Advert requests (the asking object's name); the game has no listener today.
    inline static NamedEvent CheckIfVideoAvailable;
    inline static NamedEvent showAdd;
    inline static NamedEvent showVideo;

    // Declared for the game's flow but raised and handled by nothing yet.
    inline static NamedEvent OnGameStart;
    inline static NamedEvent OnGameEnd;
    inline static NamedEvent OnGamePause;
    inline static NamedEvent OnPlayerPickup;
    inline static NamedEvent OnSwipe;
    inline static NamedEvent OnScoreUpdate;
    inline static NamedEvent OnShowLeaderboard;

    // Flags for the effects and the advert state, as the hub starts with them.
    inline static bool isEffectsEnabled = true;
    inline static bool isVideoAvailableToShow = false;

    // Drops every subscription and restores the flags (tests, a fresh start).
    static void Reset();
};

}  // namespace game
