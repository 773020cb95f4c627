/*
 * Makes its voices from tones and noise bursts, which it filters, layers and shapes with
 * envelopes. Drums are rendered anew on every call and returned by value, so a caller that repeats
 * a hit should keep its copy. Pitched notes go through public wrappers that look up instrument,
 * note and length in a shared cache and run the matching Make method only on a miss. The
 * references they return point into that cache, so they last no longer than the Instruments
 * object.
 */
#include "game/content/sound/Instruments.h"

#include <cmath>

namespace game {

using W = rv::Synth::Wave;
using rv::Synth;

Instruments::Buffer Instruments::Kick() {
    Buffer b = s_.Sweep(W::Sine, 160.0f, 42.0f, 0.32f, 1.0f);
    s_.ApplyDecay(b, 0.11f, 0.002f);
    // A short beater click so the kick reads on small phone speakers.
    Buffer click = s_.Noise(0.006f, 0.5f);
    s_.HighPass(click, 2500.0f);
    s_.ApplyDecay(click, 0.0015f);
    Synth::MixInto(b, click);
    Synth::Saturate(b, 1.6f);
    return b;
}

Instruments::Buffer Instruments::Snare() {
    Buffer noise = s_.Noise(0.22f, 0.7f);
    s_.HighPass(noise, 1500.0f);
    s_.LowPass(noise, 9000.0f);
    s_.ApplyDecay(noise, 0.055f, 0.001f);
    Buffer body = s_.Sweep(W::Triangle, 240.0f, 170.0f, 0.12f, 0.8f);
    s_.ApplyDecay(body, 0.035f, 0.001f);
    Synth::MixInto(noise, body);
    return noise;
}

Instruments::Buffer Instruments::Clap() {
    Buffer out;
    // Three quick slaps and a tail: what makes a clap sound like hands.
    for (int i = 0; i < 3; ++i) {
        Buffer n = s_.Noise(0.012f, 0.6f);
        s_.ApplyDecay(n, 0.004f);
        // The slaps start at 0, 9 and 18 ms and last 12 ms each, so neighbours overlap by 3 ms;
        // the tail takes the next step, at 27 ms.
        Synth::MixInto(out, n, s_.Samples(0.009f * i));
    }
    Buffer tail = s_.Noise(0.2f, 0.5f);
    s_.ApplyDecay(tail, 0.05f);
    Synth::MixInto(out, tail, s_.Samples(0.027f));
    s_.HighPass(out, 900.0f, 2);
    s_.LowPass(out, 5000.0f);
    return out;
}

Instruments::Buffer Instruments::HiHat(bool open) {
    Buffer b = s_.Noise(open ? 0.3f : 0.06f, 0.55f);
    s_.HighPass(b, 7000.0f, 2);
    s_.ApplyDecay(b, open ? 0.09f : 0.014f, 0.0005f);
    return b;
}

Instruments::Buffer Instruments::MakeBass(float note, float seconds) {
    const float hz = Synth::NoteHz(note);
    Buffer b = s_.Tone(W::Saw, hz, seconds, 0.55f);
    Synth::MixInto(b, s_.Tone(W::Sine, hz * 0.5f, seconds, 0.5f));
    s_.LowPass(b, 700.0f, 2);
    s_.ApplyAdsr(b, {0.004f, 0.12f, 0.65f, 0.05f}, seconds);
    return b;
}

Instruments::Buffer Instruments::MakePluck(float note, float seconds) {
    const float hz = Synth::NoteHz(note);
    const float len = seconds + 0.4f;
    Buffer b = s_.Tone(W::Triangle, hz, len, 0.7f);
    Synth::MixInto(b, s_.Tone(W::Square, hz, len, 0.18f, 0.25f));
    Synth::MixInto(b, s_.Tone(W::Sine, hz * 2.0f, len, 0.15f));
    s_.LowPass(b, 4200.0f);
    s_.ApplyDecay(b, 0.22f, 0.003f);
    // The fade brings the end to zero: the decay may still be audible where the buffer stops, and
    // a bare cut would click.
    s_.FadeOut(b, 0.05f);
    return b;
}

Instruments::Buffer Instruments::MakeLead(float note, float seconds) {
    const float hz = Synth::NoteHz(note);
    // Vibrato that eases in, as a player would add it on held notes.
    Buffer b = s_.Glide(W::Square, seconds, 0.45f, [&](float t) {
        // t runs from 0 to 1 over the note, so t * seconds is elapsed time. Depth grows to 0.6 %
        // (about 10 cents) over the first 0.25 s; at 0.125 s it is 0.3 %. A shorter note never
        // reaches full depth.
        const float depth = 0.006f * std::min(1.0f, t * seconds / 0.25f);
        return hz * (1.0f + depth * std::sin(6.2831853f * 5.5f * t * seconds));
    });
    Synth::MixInto(b, s_.Tone(W::Saw, hz * 1.004f, seconds, 0.25f));
    s_.LowPass(b, 2600.0f, 2);
    s_.ApplyAdsr(b, {0.008f, 0.12f, 0.7f, 0.09f}, seconds);
    return b;
}

Instruments::Buffer Instruments::MakePad(std::initializer_list<float> notes, float seconds) {
    // The 0.6 s tail outlasts the 0.55 s release below, so the pad can die away inside its buffer.
    const float len = seconds + 0.6f;
    Buffer out;
    for (float n : notes) {
        const float hz = Synth::NoteHz(n);
        // Two saws a few cents apart give the slow chorus of a string pad.
        Synth::MixInto(out, s_.Tone(W::Saw, hz * 0.9985f, len, 0.22f));
        Synth::MixInto(out, s_.Tone(W::Saw, hz * 1.0015f, len, 0.22f));
    }
    s_.LowPass(out, 1400.0f, 2);
    s_.ApplyAdsr(out, {0.25f, 0.4f, 0.75f, 0.55f}, seconds);
    return out;
}

Instruments::Buffer Instruments::MakeBell(float note, float seconds) {
    const float hz = Synth::NoteHz(note);
    const float len = seconds + 0.6f;
    Buffer b = s_.Tone(W::Sine, hz, len, 0.6f);
    Synth::MixInto(b, s_.Tone(W::Sine, hz * 2.76f, len, 0.2f));  // the inharmonic partial of a bell
    Synth::MixInto(b, s_.Tone(W::Sine, hz * 5.4f, len, 0.08f));
    s_.ApplyDecay(b, 0.35f, 0.002f);
    return b;
}

// The leading number in the key tells instruments apart: a new one needs an unused number, or it
// would be handed another's notes. Lengths must be equal as floats for a note to be reused.
const Instruments::Buffer& Instruments::Bass(float note, float seconds) {
    return Cached({1, {note}, seconds}, [&] { return MakeBass(note, seconds); });
}
const Instruments::Buffer& Instruments::Pluck(float note, float seconds) {
    return Cached({2, {note}, seconds}, [&] { return MakePluck(note, seconds); });
}
const Instruments::Buffer& Instruments::Lead(float note, float seconds) {
    return Cached({3, {note}, seconds}, [&] { return MakeLead(note, seconds); });
}
const Instruments::Buffer& Instruments::Bell(float note, float seconds) {
    return Cached({4, {note}, seconds}, [&] { return MakeBell(note, seconds); });
}
const Instruments::Buffer& Instruments::Pad(std::initializer_list<float> notes, float seconds) {
    // The key copies the notes into a vector, since the list's own storage does not outlive the
    // caller's expression. Order counts: a reordered chord is rendered again.
    return Cached({5, std::vector<float>(notes), seconds}, [&] { return MakePad(notes, seconds); });
}

}  // namespace game
