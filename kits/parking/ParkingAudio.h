// The lot's sounds and the short vibration of a swipe or a bump.
#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"

namespace rv {
class AudioClip;
class AudioSource;
}  // namespace rv

namespace rv::parking {

class ParkingAudio : public Behaviour {
public:
    inline static bool soundOn = true;               // the game's sound switch, when no query is set
    inline static std::function<bool()> soundQuery;  // the game's live sound switch, if it has one
    inline static bool vibrationOn = true;
    std::shared_ptr<AudioClip> finish, obstacleHit, drivingAway, shortHorn;

    static ParkingAudio* Get();  // the scene's audio, or null
    static void ShortVibration();
    void PlayFinish() { Play(finish); }
    void PlayObstacleHit() { Play(obstacleHit); }
    void PlayDrivingAway() { Play(drivingAway); }
    void PlayShortHorn() { Play(shortHorn); }

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ParkingAudio"; }

private:
    void Play(const std::shared_ptr<AudioClip>& clip);
    AudioSource* source_ = nullptr;
};

}  // namespace rv::parking
