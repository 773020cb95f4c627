/*
 * Turns sound files and sample arrays into clips of interleaved 16-bit PCM, and writes clips back
 * out as .wav. The file decoders keep at most two channels and pass the result to CreatePcm16,
 * which checks the shape and hands out the id; Create and CreateLazy go through it too. A lazy
 * clip holds only its shape until pcm() calls the loader, and ReleaseSamples returns it to that
 * state. An unreadable file gives null, while a bad shape gives an empty clip.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace rv {
namespace {

// Counting starts at 1, so the default id of 0 never belongs to a clip that CreatePcm16 has made.
std::atomic<uint64_t> gNextId{1};

// Little-endian. The top byte is widened to unsigned first, as shifting it as an int could run
// into the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::string Stem(const std::string& path) { return std::filesystem::path(path).stem().string(); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Decodes one sample of a PCM/float stream to -1..1.
float Sample(const uint8_t* p, int bits, bool isFloat) {
    if (isFloat) {
        float f;
        // Copied rather than cast, because a sample in the file's bytes need not be aligned for a
        // float.
        std::memcpy(&f, p, 4);
        return std::isfinite(f) ? std::clamp(f, -1.0f, 1.0f) : 0.0f;
    }
    switch (bits) {
        // 8-bit .wav samples are unsigned with 128 as the middle: 0 becomes -1 and 255 becomes
        // 127/128.
        case 8: return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(U16(p)) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that their sign lands in bit 31; the
            // shift back down by 8 then extends it. Bytes FF FF FF give -1, not 16777215.
            int32_t v = (p[0] << 8) | (p[1] << 16) | (static_cast<int32_t>(p[2]) << 24);
            return static_cast<float>(v >> 8) / 8388608.0f;
        }
        default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

// Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767, and 0.5 (16383.5)
// rounds away from zero to 16384.
int16_t AudioClip::ToPcm16(float sample) {
    if (!std::isfinite(sample)) return 0;  // a NaN would turn the whole mix into noise
    return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, const std::vector<float>& samples,
                                             int channels, int frequency) {
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) pcm[i] = ToPcm16(samples[i]);
    return CreatePcm16(std::move(name), std::move(pcm), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::CreatePcm16(std::string name, std::vector<int16_t> samples,
                                                  int channels, int frequency) {
    std::shared_ptr<AudioClip> c(new AudioClip());
    c->name_ = std::move(name);
    c->id_ = gNextId++;
    // The channel test comes first so that the remainder is never taken with zero channels. A
    // refused clip keeps the defaults of one channel at 44100 Hz with no frames, and it still has
    // its own name and id.
    if ((channels != 1 && channels != 2) || frequency <= 0 || samples.size() % channels != 0) {
        Log::Warn("Audio clip '{}': {} channels at {} Hz with {} samples is not a valid sound; using silence",
                  c->name_, channels, frequency, samples.size());
        return c;
    }
    c->channels_ = channels;
    c->frequency_ = frequency;
    c->frames_ = static_cast<int>(samples.size() / channels);
    c->pcm_ = std::move(samples);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::CreateLazy(std::string name, int channels, int frequency, int frames,
                                                 Loader load) {
    // An empty sample list passes the multiple-of-channels test, so only channels and rate are
    // judged here. A refused shape shows afterwards as a mismatch with the defaults: asking for 3
    // channels leaves channels_ at 1.
    auto c = CreatePcm16(std::move(name), {}, channels, frequency);
    // A bad shape was logged by CreatePcm16: the clip stays silent.
    if (c->channels_ != channels || c->frequency_ != frequency || !load) return c;
    // The frame count is set without reading anything, so length() and bytes() already answer for
    // a clip whose samples are not loaded.
    c->frames_ = std::max(0, frames);
    c->load_ = std::move(load);
    c->loaded_ = false;
    return c;
}

const std::vector<int16_t>& AudioClip::pcm() const {
    if (!loaded_) {
        // Marked before the loader runs, so a wrong-sized result is replaced by silence once and
        // not read again on each call. The silence has the promised size, which keeps pcm() in
        // step with frames_.
        loaded_ = true;
        pcm_ = load_();
        const size_t want = static_cast<size_t>(frames_) * channels_;
        if (pcm_.size() != want) {
            Log::Warn("Audio clip '{}': {} samples read where {} were expected; using silence", name_,
                      pcm_.size(), want);
            pcm_.assign(want, 0);
        }
    }
    return pcm_;
}

void AudioClip::ReleaseSamples() {
    if (!load_ || !loaded_) return;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // References handed out earlier by pcm() see an empty vector from here on.
    std::vector<int16_t>().swap(pcm_);
    loaded_ = false;
}

std::vector<float> AudioClip::Samples() const {
    const auto& pcm = this->pcm();
    std::vector<float> out(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) out[i] = pcm[i] / 32767.0f;
    return out;
}

float AudioClip::length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::string ext = Lower(std::filesystem::path(path).extension().string());
    if (ext == ".wav") return LoadWav(path);
    if (ext == ".ogg") return LoadOgg(path);
    Log::Warn("Audio file '{}' is neither .wav nor .ogg; not loaded", path);
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!AssetFiles::Read(path, bytes, error)) {
        Log::Warn("Audio file '{}' could not be read ({})", path, error);
        return nullptr;
    }
    auto bad = [&](const char* why) {
        Log::Warn("Audio file '{}' is not a readable .wav ({}); not loaded", path, why);
        return std::shared_ptr<AudioClip>();
    };
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return bad("no RIFF/WAVE header");
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // Walks the chunks until the sample data. The format chunk has to come before it, since the
    // walk stops at "data"; chunks of other kinds are stepped over.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        size_t size = U32(chunk + 4);
        size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields below reach 16 bytes into the chunk body, so a shorter or cut-off chunk
            // is refused before they are read.
            if (size < 16 || size > avail) return bad("short format chunk");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = static_cast<int>(U32(chunk + 12));
            bits = U16(chunk + 22);
            if (format == 0xFFFE && size >= 40) format = U16(chunk + 8 + 24);  // extensible: the sub-format
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = std::min(size, avail);  // a truncated file keeps what it has
            break;
        }
        // Chunks are padded to an even size: a 5-byte body moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    if (!format) return bad("no format chunk");
    if (!data) return bad("no data chunk");
    bool isFloat = format == 3;
    if (!(format == 1 || (isFloat && bits == 32))) return bad("not PCM or 32-bit float");
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return bad("unsupported sample size");
    // A rate above the int range turns negative in the cast above and is refused here as well.
    if (channels < 1 || channels > 8 || rate <= 0 || rate > 384000) return bad("bad channels or rate");
    const int bytesPer = bits / 8;
    // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, make 2 frames and the last
    // 2 bytes are dropped.
    const size_t frames = dataSize / (bytesPer * channels);
    const int outChannels = std::min(channels, 2);
    if (channels > 2) Log::Warn("Audio file '{}' has {} channels; keeping the first two", path, channels);
    std::vector<int16_t> out(frames * outChannels);
    for (size_t i = 0; i < frames; ++i)
        for (int c = 0; c < outChannels; ++c) {
            // The source steps by the file's channel count and the output by outChannels, which
            // skips the extra channels. In a 6-channel 16-bit file, frame 1 channel 1 is at byte
            // (6 + 1) * 2 = 14.
            const uint8_t* p = data + (i * channels + c) * bytesPer;
            // 16-bit files are kept sample for sample; other sizes are converted once.
            out[i * outChannels + c] =
                bits == 16 && !isFloat ? static_cast<int16_t>(U16(p)) : ToPcm16(Sample(p, bits, isFloat));
        }
    return CreatePcm16(Stem(path), std::move(out), outChannels, rate);
}

std::shared_ptr<AudioClip> AudioClip::LoadOgg(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!AssetFiles::Read(path, bytes, error)) {
        Log::Warn("Audio file '{}' could not be read ({})", path, error);
        return nullptr;
    }
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    // The decoder takes its length as an int, so a larger file counts as a failure instead of
    // being passed with a wrapped size.
    const int frames =
        bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())
            ? -1
            : stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
    if (frames < 0 || !pcm || channels < 1 || rate <= 0) {
        std::free(pcm);
        Log::Warn("Audio file '{}' is not a readable .ogg; not loaded", path);
        return nullptr;
    }
    const int outChannels = std::min(channels, 2);
    if (channels > 2) Log::Warn("Audio file '{}' has {} channels; keeping the first two", path, channels);
    std::vector<int16_t> out(static_cast<size_t>(frames) * outChannels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < outChannels; ++c)
            out[static_cast<size_t>(i) * outChannels + c] = pcm[i * channels + c];
    // The decoder allocated this buffer with malloc and leaves it to the caller, so both this path
    // and the failure path free it.
    std::free(pcm);
    return CreatePcm16(Stem(path), std::move(out), outChannels, rate);
}

bool AudioClip::SaveWav(const std::string& path) const {
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        Log::Error("Could not write the sound file '{}'", path);
        return false;
    }
    // Written byte by byte, lowest first, so the file comes out the same whatever the machine's
    // byte order.
    auto put32 = [&](uint32_t v) { f.put(char(v)).put(char(v >> 8)).put(char(v >> 16)).put(char(v >> 24)); };
    auto put16 = [&](uint16_t v) { f.put(char(v)).put(char(v >> 8)); };
    const auto& pcm = this->pcm();
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: the 44 header bytes less 8, plus the
    // samples.
    put32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(static_cast<uint16_t>(channels_));
    put32(static_cast<uint32_t>(frequency_));
    // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
    put32(static_cast<uint32_t>(frequency_ * channels_ * 2));
    put16(static_cast<uint16_t>(channels_ * 2));
    put16(16);
    f.write("data", 4);
    put32(dataBytes);
    for (int16_t s : pcm) put16(static_cast<uint16_t>(s));
    if (!f) {
        Log::Error("Could not write the sound file '{}'", path);
        return false;
    }
    return true;
}

}  // namespace rv
