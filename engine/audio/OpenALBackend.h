// The OpenAL Soft back end: one device and context, a pool of sources, one buffer per clip.
// Distance and panning are decided by the AudioSystem; OpenAL gets listener-space positions
// with its own attenuation switched off. Open() fails quietly when there is no device.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rv {

class OpenALBackend : public AudioBackend {
public:
    OpenALBackend() = default;
    ~OpenALBackend() override;
    // Opens `deviceName` (empty: the default device); false when none opens.
    bool Open(const std::string& deviceName, int maxVoices);
    const std::string& deviceName() const { return deviceName_; }

    const char* Name() const override { return "openal"; }
    bool Audible() const override { return context_ != nullptr; }
    int Start(const std::shared_ptr<AudioClip>& clip, float offset, const VoiceParams& params) override;
    void Update(int voice, const VoiceParams& params) override;
    void Stop(int voice) override;
    void EndFrame() override;
    int MaxVoices() const override { return static_cast<int>(sources_.size()); }
    bool StillCurrent() override;
    bool PauseDevice(bool paused) override;
    void Trim() override;

private:
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned int id = 0;
    };
    unsigned int BufferFor(const std::shared_ptr<AudioClip>& clip);
    void FreeBuffers(bool alsoLiveClips);
    void Apply(unsigned int source, const VoiceParams& p);

    void* device_ = nullptr;   // ALCdevice*
    void* context_ = nullptr;  // ALCcontext*
    std::string deviceName_;
    std::string defaultAtOpen_;     // the system's default device when this one opened ("" unknown)
    bool followDefault_ = false;    // opened as the default device
    bool canAskConnected_ = false;  // ALC_EXT_disconnect
    bool canPauseDevice_ = false;   // ALC_SOFT_pause_device
    std::vector<unsigned int> sources_;
    std::vector<bool> busy_;
    std::vector<bool> paused_;
    std::vector<std::shared_ptr<AudioClip>> held_;  // clips kept alive while their voice plays
    std::map<uint64_t, Buffer> buffers_;
    int frame_ = 0;
};

}  // namespace rv
