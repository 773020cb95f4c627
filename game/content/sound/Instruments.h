// The instruments of the game's music and effects, voiced on the engine's synthesiser:
// drums, bass, plucks, pads and a lead. Each returns one mono note (tail included).
#pragma once
#include <initializer_list>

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
    Buffer Bass(float note, float seconds);
    Buffer Pluck(float note, float seconds);
    Buffer Lead(float note, float seconds);
    Buffer Pad(std::initializer_list<float> notes, float seconds);
    Buffer Bell(float note, float seconds);

private:
    rv::Synth& s_;
};

}  // namespace game
