// The game's sound effects and ambient loops, each built from the synthesiser's parts.
// Mono clips; EngineLoop, Rain and Skid are seamless loops.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

class SoundEffects {
public:
    using Clip = std::shared_ptr<rv::AudioClip>;
    static Clip Click(int rate);
    static Clip Scroll(int rate);
    static Clip Tunning(int rate);  // the garage's upgrade flourish
    static Clip Crash(int rate);
    static Clip EngineStart(int rate);
    static Clip Horn(int rate, float seconds, const char* name);
    static Clip CoinIncrement(int rate);
    static Clip Coin(int rate);  // a coin picked up on the road
    static Clip NearMiss(int rate);
    static Clip Death(int rate);
    static Clip Skid(int rate);        // loop
    static Clip EngineLoop(int rate);  // loop: an idling engine to be pitched up with the revs
    static Clip Rain(int rate);        // loop
    static Clip DownloadReward(int rate);
    static Clip ParkingFinish(int rate);
    static Clip ObstacleHit(int rate);
    static Clip DrivingAway(int rate);
    static Clip GearShift(int rate);
};

}  // namespace game
