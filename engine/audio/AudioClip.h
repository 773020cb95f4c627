// A sound in memory: interleaved float PCM (-1..1), one or two channels, at a sample rate.
// Made from samples (the synthesiser, tests) or loaded from a .wav or .ogg file. Clips are
// shared: sources and the back end hold std::shared_ptr<AudioClip>.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rv {

class AudioClip {
public:
    // A clip from interleaved samples. Bad input (channels not 1 or 2, rate <= 0, a sample
    // count not a multiple of the channels) is logged and mended: the clip is then empty.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);
    // Loads a .wav (PCM 8/16/24/32-bit or float 32) or .ogg (Vorbis) file by its extension;
    // null and a log line when the file is missing or damaged. The clip is named after the file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);
    static std::shared_ptr<AudioClip> LoadOgg(const std::string& path);

    // Writes the clip as a 16-bit PCM .wav (for listening and for tools); false and a log line
    // on failure. Samples beyond -1..1 are clamped in the file.
    bool SaveWav(const std::string& path) const;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int channels() const { return channels_; }            // 1 or 2
    int frequency() const { return frequency_; }          // samples per second per channel
    int samples() const { return frames_; }               // sample frames per channel
    float length() const;                                 // seconds
    const std::vector<float>& data() const { return data_; }  // interleaved, frames * channels
    // A process-unique id (back ends key their buffers by it).
    uint64_t id() const { return id_; }

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
    uint64_t id_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace rv
