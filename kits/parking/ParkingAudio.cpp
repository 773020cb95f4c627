// The lot's sounds.
#include "kits/parking/ParkingAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/platform/Vibration.h"

namespace rv::parking {

namespace {
Handle<ParkingAudio> current;
}

ParkingAudio* ParkingAudio::Get() { return current.Get(); }

void ParkingAudio::Awake() {
    current = this;
    source_ = gameObject()->GetComponent<AudioSource>();
    if (!source_) source_ = gameObject()->AddComponent<AudioSource>();
}

void ParkingAudio::OnDestroy() {
    // Cleared only if the handle still points here: when a newer ParkingAudio has already woken,
    // Get must keep returning that one.
    if (current.Get() == this) current = nullptr;
}

void ParkingAudio::ShortVibration() {
    if (vibrationOn) Vibration::Vibrate(30);
}

void ParkingAudio::Play(const std::shared_ptr<AudioClip>& clip) {
    // A set soundQuery overrides soundOn entirely and is asked at each play, so a changed setting
    // counts from the next sound.
    const bool on = soundQuery ? soundQuery() : soundOn;
    if (!on || !clip || !source_) return;
    source_->PlayOneShot(clip);
}

}  // namespace rv::parking
