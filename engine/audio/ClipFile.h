// A clip's 16-bit samples in a small file of our own, for caching sounds that are costly to
// make (the generated music) between runs. The header holds a key chosen by the writer (what
// the sound was made from: a hash of its recipe), the format, and a checksum of the samples,
// so a file from another version of the game, a torn write or flipped bits are told apart
// from a good file and never played.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv {

class ClipFile {
public:
    // Writes `clip` under `key` (to a temporary file renamed into place, so a reader never
    // sees half a file), making the folder if needed; false with the reason in `why`.
    static bool Save(const AudioClip& clip, const std::string& path, uint64_t key,
                     std::string* why = nullptr);
    // The clip named `name` from `path` when the file is whole, of this format and written
    // under `key` at `frequency`; else null, with the reason in `why` ("missing", "stale: ...",
    // "damaged: ...").
    static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& name, uint64_t key,
                                           int frequency, std::string* why = nullptr);
    struct Shape {
        int channels = 0;  // 1 or 2
        int frames = 0;    // sample frames per channel
    };
    // Everything Load checks but the samples' checksum (a few bytes read): the clip's shape.
    static bool Peek(const std::string& path, uint64_t key, int frequency, Shape& shape,
                     std::string* why = nullptr);
    // Load's checks and samples, without making a clip.
    static bool LoadSamples(const std::string& path, uint64_t key, int frequency, Shape& shape,
                            std::vector<int16_t>& pcm, std::string* why = nullptr);
    // A 64-bit checksum of bytes (FNV-1a's step, a word at a time); not for secrets.
    static uint64_t Hash(const void* data, size_t bytes, uint64_t seed = 14695981039346656037ull);
};

}  // namespace rv
