// The instruments of the game's music and effects, voiced on the engine's synthesiser:
// drums, bass, plucks, pads and a lead. Each returns one mono note (tail included). A tune
// plays the same notes again and again, so each distinct note is rendered once and reused.
#pragma once
#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

#include "engine/audio/Synth.h"

namespace game {

class Instruments {
public:
    using Buffer = rv::Synth::Buffer;
    explicit Instruments(rv::Synth& synth) : s_(synth) {}

    Buffer Kick();
    Buffer Snare();
    Buffer Clap();
    Buffer HiHat(bool open);
    // `note` is a MIDI note number, `seconds` how long the key is held.
    const Buffer& Bass(float note, float seconds);
    const Buffer& Pluck(float note, float seconds);
    const Buffer& Lead(float note, float seconds);
    const Buffer& Pad(std::initializer_list<float> notes, float seconds);
    const Buffer& Bell(float note, float seconds);

private:
    using Key = std::tuple<int, std::vector<float>, float>;  // instrument, note(s), seconds
    template <class F>
    const Buffer& Cached(Key key, F make) {
        auto it = cache_.find(key);
        if (it == cache_.end()) it = cache_.emplace(key, make()).first;
        return it->second;
    }
    Buffer MakeBass(float note, float seconds);
    Buffer MakePluck(float note, float seconds);
    Buffer MakeLead(float note, float seconds);
    Buffer MakePad(std::initializer_list<float> notes, float seconds);
    Buffer MakeBell(float note, float seconds);
    rv::Synth& s_;
    std::map<Key, Buffer> cache_;
};

}  // namespace game
