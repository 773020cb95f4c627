#include "engine/audio/OpenALBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace rv {
namespace {
ALCdevice* Dev(void* p) { return static_cast<ALCdevice*>(p); }
ALCcontext* Ctx(void* p) { return static_cast<ALCcontext*>(p); }
#ifndef ALC_CONNECTED
#define ALC_CONNECTED 0x313  // ALC_EXT_disconnect
#endif
std::string DefaultDevice() {
    const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
    const ALCchar* n =
        alcGetString(nullptr, all ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER : ALC_DEFAULT_DEVICE_SPECIFIER);
    return n ? n : "";
}
}  // namespace

// The order matters: AL calls need the context current, a buffer cannot be deleted while a source
// uses it, and the context must go before its device.
OpenALBackend::~OpenALBackend() {
    if (context_) {
        alcMakeContextCurrent(Ctx(context_));
        for (ALuint s : sources_) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
        }
        if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
        for (auto& [id, b] : buffers_) alDeleteBuffers(1, &b.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(Ctx(context_));
    }
    if (device_) alcCloseDevice(Dev(device_));
}

bool OpenALBackend::Open(const std::string& deviceName, int maxVoices) {
    followDefault_ = deviceName.empty();
    if (followDefault_) defaultAtOpen_ = DefaultDevice();
    ALCdevice* dev = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!dev) return false;
    canAskConnected_ = alcIsExtensionPresent(dev, "ALC_EXT_disconnect");
    canPauseDevice_ = alcIsExtensionPresent(dev, "ALC_SOFT_pause_device");
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        return false;
    }
    device_ = dev;
    context_ = ctx;
    if (const ALCchar* n = alcGetString(dev, ALC_DEVICE_SPECIFIER)) deviceName_ = n;
    // The AudioSystem computes distance gains itself (so the null back end agrees with this
    // one); OpenAL only pans.
    alDistanceModel(AL_NONE);
    alGetError();
    for (int i = 0; i < std::max(1, maxVoices); ++i) {
        ALuint s = 0;
        alGenSources(1, &s);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
        sources_.push_back(s);
    }
    busy_.assign(sources_.size(), false);
    paused_.assign(sources_.size(), false);
    held_.assign(sources_.size(), nullptr);
    if (sources_.empty()) {
        Log::Warn("The sound device '{}' offers no voices", deviceName_);
        return false;
    }
    return true;
}

bool OpenALBackend::StillCurrent() {
    if (!device_) return true;
    if (canAskConnected_) {
        ALCint connected = 1;
        alcGetIntegerv(Dev(device_), ALC_CONNECTED, 1, &connected);
        if (!connected) {
            Log::Warn("Sound: the device '{}' went away", deviceName_);
            return false;
        }
    }
    if (followDefault_ && !defaultAtOpen_.empty()) {
        const std::string now = DefaultDevice();
        if (!now.empty() && now != defaultAtOpen_) {
            Log::Info("Sound: the default device is now '{}'", now);
            return false;
        }
    }
    return true;
}

unsigned int OpenALBackend::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (auto it = buffers_.find(clip->id()); it != buffers_.end()) return it->second.id;
    ALuint b = 0;
    alGenBuffers(1, &b);
    // 0 stands for "no buffer" here and in Start; OpenAL does not give out 0 as a buffer name.
    if (alGetError() != AL_NO_ERROR) return 0;
    // Clips are 16-bit, which every OpenAL accepts; the device takes its own copy.
    const std::vector<int16_t> silence(static_cast<size_t>(clip->channels()), 0);
    // An empty clip is uploaded as one silent frame, so it still gets a buffer with data in it.
    const std::vector<int16_t>& pcm = clip->pcm().empty() ? silence : clip->pcm();
    alBufferData(b, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        Log::Warn("The sound '{}' could not be handed to the sound device", clip->name());
        return 0;
    }
    // The entry holds the clip weakly, so the cache does not keep it alive and EndFrame can see
    // when it is gone.
    buffers_[clip->id()] = Buffer{clip, b};
    // The device holds the sound now; a clip that can read its samples again lets them go.
    clip->ReleaseSamples();
    return b;
}

void OpenALBackend::Apply(unsigned int s, const VoiceParams& p) {
    alSourcef(s, AL_GAIN, std::clamp(p.gain, 0.0f, 1.0f));
    // The pitch must stay above zero for OpenAL; the AudioSystem expresses a pitch of 0 as a
    // pause.
    alSourcef(s, AL_PITCH, std::clamp(p.pitch, 0.01f, 4.0f));
    alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
    // Our listener space is left-handed (z forward); OpenAL's is right-handed (-z forward).
    alSource3f(s, AL_POSITION, p.position.x, p.position.y, -p.position.z);
}

// Returns -1 when no slot is free or the upload fails. The AudioSystem then still has a negative
// id for the voice and tries again in its next Render, with the position reached by then. The slot
// is looked for first, so a full pool causes no upload.
int OpenALBackend::Start(const std::shared_ptr<AudioClip>& clip, float offset, const VoiceParams& params) {
    if (!context_ || !clip) return -1;
    auto free = std::find(busy_.begin(), busy_.end(), false);
    if (free == busy_.end()) return -1;
    const int v = static_cast<int>(free - busy_.begin());
    const ALuint buffer = BufferFor(clip);
    if (!buffer) return -1;
    const ALuint s = sources_[v];
    // The buffer of a playing or paused source cannot be changed, so the source is stopped first.
    alSourceStop(s);
    alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
    Apply(s, params);
    alSourcef(s, AL_SEC_OFFSET, std::clamp(offset, 0.0f, clip->length()));
    alSourcePlay(s);
    // Pausing a source that has not been started does nothing, so a paused voice is started and
    // then paused at its offset.
    if (params.paused) alSourcePause(s);
    busy_[v] = true;
    paused_[v] = params.paused;
    held_[v] = clip;
    return v;
}

void OpenALBackend::Update(int v, const VoiceParams& params) {
    if (v < 0 || v >= static_cast<int>(sources_.size()) || !busy_[v]) return;
    const ALuint s = sources_[v];
    Apply(s, params);
    // Only a change is passed on: alSourcePlay on a source that is already playing would start it
    // again from the beginning.
    if (params.paused != paused_[v]) {
        if (params.paused) alSourcePause(s);
        else alSourcePlay(s);
        paused_[v] = params.paused;
    }
}

void OpenALBackend::Stop(int v) {
    if (v < 0 || v >= static_cast<int>(sources_.size()) || !busy_[v]) return;
    alSourceStop(sources_[v]);
    // Detached before held_ lets the clip go, so that no source still uses a buffer EndFrame may
    // delete.
    alSourcei(sources_[v], AL_BUFFER, 0);
    busy_[v] = false;
    paused_[v] = false;
    held_[v] = nullptr;
}

// A paused device stops its mixing thread: a phone in the background spends nothing on
// sound. Without the extension the voices are only paused (the system does that anyway).
bool OpenALBackend::PauseDevice(bool paused) {
    if (!device_ || !canPauseDevice_) return false;
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    auto fn = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(Dev(device_), name));
    if (!fn) return false;
    fn(Dev(device_));
    return true;
}

void OpenALBackend::FreeBuffers(bool alsoLiveClips) {
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        const auto clip = it->second.clip.lock();
        const bool playing = clip && std::find(held_.begin(), held_.end(), clip) != held_.end();
        if (!clip || (alsoLiveClips && !playing)) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

// Buffers no voice plays go; their clips hand their samples over again when next played
// (a cached sound reads its file again).
void OpenALBackend::Trim() {
    if (!context_) return;
    alcMakeContextCurrent(Ctx(context_));
    const size_t before = buffers_.size();
    FreeBuffers(true);
    alGetError();
    Log::Info("Sound: low memory, {} of {} sound buffers let go", before - buffers_.size(), before);
}

void OpenALBackend::EndFrame() {
    alGetError();  // errors were handled where they matter; keep the flag clear for the next frame
    // Buffers of clips nobody holds any more are freed now and then.
    if (++frame_ % 120 != 0) return;
    FreeBuffers(false);
}

}  // namespace rv
