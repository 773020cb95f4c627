// The sound service: each frame advances every source's play state in game time, picks the
// voices to be heard (a cap, by priority then loudness) and hands them to the back end.
// Back ends: OpenAL Soft (the default device) or, headless or when no device opens, a null
// back end; without a device the game plays silently and says so once in the log.
// Also puts the master volume into the runner's dump ("masterVolume").
// When the system sends the app away (a phone's home button, a call) every voice pauses and
// the device stops mixing; they go on where they were when the app comes back. A desktop
// window minimised by the player keeps playing. Short of memory, the device lets go of the
// sounds no voice is playing.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/System.h"

namespace rv {

struct AudioSystemOptions {
    bool headless = true;    // true: the null back end, no device is opened
    std::string deviceName;  // empty: the default device
    int maxVoices = 32;      // voices heard at once (the rest play on silently)
};

class AudioSystem : public System {
public:
    explicit AudioSystem(const AudioSystemOptions& options = {});
    explicit AudioSystem(bool headless);
    // Tests: a back end of their own.
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend, int maxVoices = 32);
    // Opens a device; nullptr when none opens. The system asks its device once a second
    // whether it is still the current one (real time), and on a lost or changed device
    // reopens with this; while none opens it plays silently and tries again every 3 s.
    using DeviceOpener = std::function<std::unique_ptr<AudioBackend>()>;
    AudioSystem(DeviceOpener opener, int maxVoices);
    static constexpr double kCheckSeconds = 1.0;  // between asking the device
    static constexpr double kRetrySeconds = 3.0;  // between tries while silent
    ~AudioSystem() override;

    const char* Name() const override { return "AudioSystem"; }
    void Render() override;
    void OnSceneUnloading() override {}

    AudioBackend& backend() { return *backend_; }
    bool audible() const { return backend_->Audible(); }
    int maxVoices() const { return maxVoices_; }
    // Voices handed to the back end in the last frame.
    int audibleVoices() const { return audibleVoices_; }

    int reopens() const { return reopens_; }  // devices opened again after a loss or change

    // Every voice paused (and the device stopped where it can be) until Resume. Both are
    // called by the app events above; calling them again changes nothing.
    void Suspend();
    void Resume();
    bool suspended() const { return suspended_; }

private:
    void Init();
    void OnAppEvent(const struct AppEvent& e);
    // The listener's view of every voice, capped, handed to the back end.
    void HandOverVoices();
    void WatchDevice();
    void Reopen();
    DeviceOpener opener_;
    bool silent_ = false;    // the opener found no device: the null back end stands in
    double untilCheck_ = 0;  // real seconds until the next look at the device
    int reopens_ = 0;
    bool suspended_ = false;  // the app is in the background
    std::unique_ptr<AudioBackend> backend_;
    int maxVoices_ = 32;
    int audibleVoices_ = 0;
};

}  // namespace rv
