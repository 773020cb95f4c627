// Layout (little-endian): "RVCLIP16" | u32 format | u32 channels | u32 frequency | u32 frames |
// u64 key | u64 checksum of the samples | samples (i16, interleaved).
#include "engine/audio/ClipFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace rv {
namespace {

// Turns a clip into one file and back, refusing whatever does not match. Saving lays out a fixed
// header with Put, appends the raw samples and renames the finished temporary file into place.
// Peek and LoadSamples share ReadHeader, which checks the header against the caller's key and
// frequency and the file's real size. LoadSamples then reads on from where that left the stream
// and compares the checksum, and Load wraps the result in a clip.
constexpr char kMagic[8] = {'R', 'V', 'C', 'L', 'I', 'P', '1', '6'};
constexpr uint32_t kFormat = 1;
// Magic, four 32-bit fields and two 64-bit ones: 8 + 16 + 16 = 40 bytes. The offsets in ReadHeader
// depend on this order.
constexpr size_t kHeader = 8 + 4 * 4 + 8 * 2;

// Writes the low byte first whatever the host's order, so 0x0102 in 4 bytes becomes 02 01 00 00.
// Returns the position after the field, which lets calls be chained.
uint8_t* Put(uint8_t* out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<uint8_t>(v >> (8 * i));
    return out;
}

uint64_t Get(const uint8_t* p, int bytes) {
    uint64_t v = 0;
    // Widened before the shift, since a promoted byte is an int and could not be shifted by up to
    // 56 bits.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

}  // namespace

uint64_t ClipFile::Hash(const void* data, size_t bytes, uint64_t seed) {
    // FNV-1a's step over whole 64-bit words (a few megabytes of music in well under a
    // millisecond), then the tail byte by byte.
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = seed;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t w;
        // Copied rather than cast, because the data need not be aligned for a 64-bit read.
        std::memcpy(&w, p + i, 8);
        h = (h ^ w) * 1099511628211ull;
        // A multiplication carries changes only towards higher bits; this folds the high ones back
        // down.
        h ^= h >> 29;
    }
    // For 20 bytes, two words are taken above and the last 4 bytes here.
    for (; i < bytes; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

bool ClipFile::Save(const AudioClip& clip, const std::string& path, uint64_t key, std::string* why) {
    uint8_t head[kHeader];
    std::memcpy(head, kMagic, 8);
    uint8_t* p = Put(head + 8, kFormat, 4);
    p = Put(p, static_cast<uint32_t>(clip.channels()), 4);
    p = Put(p, static_cast<uint32_t>(clip.frequency()), 4);
    p = Put(p, static_cast<uint32_t>(clip.samples()), 4);
    p = Put(p, key, 8);
    Put(p, Hash(clip.pcm().data(), clip.bytes()), 8);
    std::error_code ec;
    // The result is not looked at: if the folder is still missing, opening the file below fails
    // and is reported.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // A name of this process's own, so two games writing the same sound never mix their bytes.
    const std::string tmp = path + ".tmp" + std::to_string(::getpid());
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(head), static_cast<std::streamsize>(kHeader));
        // The samples are written as they lie in memory: little-endian on every target we ship.
        f.write(reinterpret_cast<const char*>(clip.pcm().data()), static_cast<std::streamsize>(clip.bytes()));
        if (!f) {
            f.close();
            std::filesystem::remove(tmp, ec);
            if (why) *why = "cannot write '" + tmp + "'";
            return false;
        }
    }
    // The stream's scope has ended, so everything is flushed and closed before the file gets its
    // final name.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The message is built first because remove overwrites ec.
        if (why) *why = "cannot rename '" + tmp + "': " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

namespace {
// Opens `path` and checks everything but the samples' checksum; leaves `f` after the header.
bool ReadHeader(std::ifstream& f, const std::string& path, uint64_t key, int frequency,
                ClipFile::Shape& shape, uint64_t& sum, std::string* why) {
    auto fail = [&](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    // Opened at the end, so tellg gives the file's size.
    f.open(path, std::ios::binary | std::ios::ate);
    if (!f) return fail("missing");
    const auto size = static_cast<size_t>(f.tellg());
    if (size < kHeader) return fail("damaged: shorter than its header");
    f.seekg(0);
    uint8_t head[kHeader];
    f.read(reinterpret_cast<char*>(head), kHeader);
    if (!f || std::memcmp(head, kMagic, 8) != 0) return fail("damaged: not a sound cache file");
    const uint64_t format = Get(head + 8, 4), channels = Get(head + 12, 4), rate = Get(head + 16, 4),
                   frames = Get(head + 20, 4), fileKey = Get(head + 24, 8);
    sum = Get(head + 32, 8);
    if (format != kFormat) return fail("stale: format " + std::to_string(format));
    if (fileKey != key) return fail("stale: made by another version of the sound");
    if (static_cast<int>(rate) != frequency) return fail("stale: " + std::to_string(rate) + " Hz");
    if (channels != 1 && channels != 2) return fail("damaged: " + std::to_string(channels) + " channels");
    // Compared in 64 bits, after channels is known to be 1 or 2. With 1000 stereo frames the file
    // must hold 40 + 1000 * 2 * 2 = 4040 bytes.
    if (size != kHeader + frames * channels * 2) return fail("damaged: the size does not match its header");
    shape.channels = static_cast<int>(channels);
    shape.frames = static_cast<int>(frames);
    return true;
}
}  // namespace

bool ClipFile::Peek(const std::string& path, uint64_t key, int frequency, Shape& shape, std::string* why) {
    std::ifstream f;
    uint64_t sum = 0;
    // The checksum is dropped, so a file with altered samples can pass here and still fail in
    // LoadSamples.
    return ReadHeader(f, path, key, frequency, shape, sum, why);
}

bool ClipFile::LoadSamples(const std::string& path, uint64_t key, int frequency, Shape& shape,
                           std::vector<int16_t>& pcm, std::string* why) {
    std::ifstream f;
    uint64_t sum = 0;
    if (!ReadHeader(f, path, key, frequency, shape, sum, why)) return false;
    pcm.resize(static_cast<size_t>(shape.frames) * shape.channels);
    f.read(reinterpret_cast<char*>(pcm.data()), static_cast<std::streamsize>(pcm.size() * 2));
    // A short read fails the stream, and the hash is then skipped. On failure pcm is emptied, but
    // shape keeps the header's values.
    if (!f || Hash(pcm.data(), pcm.size() * 2) != sum) {
        if (why) *why = f ? "damaged: the samples do not match their checksum" : "damaged: unreadable";
        pcm.clear();
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> ClipFile::Load(const std::string& path, const std::string& name, uint64_t key,
                                          int frequency, std::string* why) {
    Shape shape;
    std::vector<int16_t> pcm;
    if (!LoadSamples(path, key, frequency, shape, pcm, why)) return nullptr;
    return AudioClip::CreatePcm16(name, std::move(pcm), shape.channels, frequency);
}

}  // namespace rv
