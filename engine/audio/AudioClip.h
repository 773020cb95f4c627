// A sound in memory: interleaved 16-bit PCM, one or two channels, at a sample rate. Made from
// float samples (-1..1: the synthesiser, tests), from 16-bit samples (the sound cache) or
// loaded from a .wav or .ogg file. 16 bits is what the device is handed anyway, so keeping
// floats would only double the memory. Clips are shared: sources and the back end hold
// std::shared_ptr<AudioClip>.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rv {

class AudioClip {
public:
    // A clip from interleaved samples. Bad input (channels not 1 or 2, rate <= 0, a sample
    // count not a multiple of the channels) is logged and mended: the clip is then empty.
    // Floats are clamped to -1..1 and rounded to the nearest step of 1/32767 (a NaN is 0).
    static std::shared_ptr<AudioClip> Create(std::string name, const std::vector<float>& samples,
                                             int channels, int frequency);
    // A clip from interleaved 16-bit samples, kept as they are (checked as Create does).
    static std::shared_ptr<AudioClip> CreatePcm16(std::string name, std::vector<int16_t> samples,
                                                  int channels, int frequency);
    // A clip whose shape is known and whose samples are read by `load` when first asked for
    // (the sound cache: a sound that is never played, as with no sound device, is never
    // read). `load` must give frames * channels samples; anything else is logged and silenced.
    using Loader = std::function<std::vector<int16_t>()>;
    static std::shared_ptr<AudioClip> CreateLazy(std::string name, int channels, int frequency, int frames,
                                                 Loader load);
    // The 16-bit value a float sample is kept as.
    static int16_t ToPcm16(float sample);
    // Loads a .wav (PCM 8/16/24/32-bit or float 32) or .ogg (Vorbis) file by its extension;
    // null and a log line when the file is missing or damaged. The clip is named after the file.
    // The file is read whole through AssetFiles, so a shipped sound inside the APK loads too.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> LoadOgg(const std::string& path);

    // Writes the clip as a 16-bit PCM .wav (for listening and for tools); false and a log line
    // on failure.
    bool SaveWav(const std::string& path) const;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int channels() const { return channels_; }    // 1 or 2
    int frequency() const { return frequency_; }  // samples per second per channel
    int samples() const { return frames_; }       // sample frames per channel
    float length() const;                         // seconds
    // Interleaved samples, frames * channels: as kept (read now if the clip is lazy), and
    // decoded to -1..1 (a copy).
    const std::vector<int16_t>& pcm() const;
    std::vector<float> Samples() const;
    size_t bytes() const { return static_cast<size_t>(frames_) * channels_ * sizeof(int16_t); }
    // A lazy clip's samples are in memory now.
    bool loaded() const { return loaded_; }
    // Lets a lazy clip's samples go (the sound device keeps its own copy); they are read again
    // if asked for. A clip made from samples keeps them.
    void ReleaseSamples();
    // A process-unique id (back ends key their buffers by it).
    uint64_t id() const { return id_; }

private:
    AudioClip() = default;
    std::string name_;
    mutable std::vector<int16_t> pcm_;
    mutable bool loaded_ = true;
    Loader load_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    uint64_t id_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace rv
