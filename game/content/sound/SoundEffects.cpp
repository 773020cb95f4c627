#include "game/content/sound/SoundEffects.h"

#include <cmath>

#include "engine/audio/Synth.h"
#include "game/content/sound/Instruments.h"

namespace game {
namespace {

using rv::Synth;
using W = Synth::Wave;
using Buffer = Synth::Buffer;
constexpr float kTwoPi = 6.2831853f;

SoundEffects::Clip Finish(Synth& s, const char* name, Buffer b, float peak = 0.8f) {
    Synth::Normalize(b, peak);
    return s.ToClip(name, b);
}

// One cycle-exact engine: harmonics of `hz` with firing lumps at half order, summed over
// `samples`. With hz * samples / rate whole cycles it loops without a seam.
Buffer EngineTone(const Synth& s, float hz, size_t samples, float brightness) {
    Buffer b(samples, 0.0f);
    const float rate = static_cast<float>(s.sampleRate());
    // Amplitudes of half-order harmonics 0.5, 1, 1.5, ... : the fundamental and the firing
    // orders strong, the rest rolling off; fixed phases so every run sounds the same.
    for (int k = 1; k <= 48; ++k) {
        const float order = 0.5f * k;
        const float f = hz * order;
        if (f > 6000.0f) break;
        float amp = (k % 2 == 0 ? 1.0f : 0.35f) / std::pow(order, 1.15f - 0.4f * brightness);
        if (k == 2 || k == 4) amp *= 1.4f;
        const float phase = 0.37f * k * k;
        const float w = kTwoPi * f / rate;
        // A rotating phasor is far cheaper than a sine per sample and exact enough here.
        float c = std::cos(phase), sn = std::sin(phase);
        const float cw = std::cos(w), sw = std::sin(w);
        for (size_t i = 0; i < samples; ++i) {
            b[i] += amp * sn;
            const float nc = c * cw - sn * sw;
            sn = sn * cw + c * sw;
            c = nc;
        }
    }
    return b;
}

}  // namespace

SoundEffects::Clip SoundEffects::Click(int rate) {
    Synth s(rate, 101);
    Buffer b = s.Sweep(W::Sine, 2100.0f, 1300.0f, 0.06f, 0.9f);
    Synth::MixInto(b, s.Tone(W::Square, 1050.0f, 0.06f, 0.15f));
    s.ApplyDecay(b, 0.014f, 0.0015f);
    Buffer tick = s.Noise(0.004f, 0.4f);
    s.HighPass(tick, 3000.0f);
    Synth::MixInto(b, tick);
    s.LowPass(b, 9000.0f);
    return Finish(s, "Click", b, 0.6f);
}

SoundEffects::Clip SoundEffects::Scroll(int rate) {
    Synth s(rate, 102);
    Buffer b = s.Noise(0.14f, 0.8f);
    s.SweepLowPass(b, 0.6f, [](float t) { return 900.0f + 3500.0f * t; });
    s.HighPass(b, 500.0f);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= std::sin(3.14159f * static_cast<float>(i) / b.size());
    Buffer tick = s.Tone(W::Sine, 1500.0f, 0.03f, 0.5f);
    s.ApplyDecay(tick, 0.008f, 0.001f);
    Synth::MixInto(b, tick, s.Samples(0.09f));
    return Finish(s, "Scroll", b, 0.5f);
}

SoundEffects::Clip SoundEffects::Tunning(int rate) {
    Synth s(rate, 103);
    Instruments in(s);
    // A ratchet of the wrench, then a rising chime: "your car got better".
    Buffer b;
    for (int i = 0; i < 5; ++i) {
        Buffer click = s.Noise(0.02f, 0.6f);
        s.HighPass(click, 1800.0f);
        s.ApplyDecay(click, 0.005f);
        Buffer knock = s.Tone(W::Triangle, 900.0f - 40.0f * i, 0.03f, 0.5f);
        s.ApplyDecay(knock, 0.008f);
        Synth::MixInto(click, knock);
        Synth::MixInto(b, click, s.Samples(0.055f * i));
    }
    Buffer rise = s.Sweep(W::Saw, 180.0f, 720.0f, 0.45f, 0.35f);
    s.SweepLowPass(rise, 0.5f, [](float t) { return 600.0f + 3000.0f * t; });
    s.ApplyAdsr(rise, {0.05f, 0.2f, 0.8f, 0.1f}, 0.4f);
    Synth::MixInto(b, rise, s.Samples(0.25f));
    const float notes[3] = {76, 79, 84};
    for (int i = 0; i < 3; ++i)
        Synth::MixInto(b, in.Bell(notes[i], 0.2f), s.Samples(0.45f + 0.08f * i), 0.45f);
    s.FadeOut(b, 0.1f);
    return Finish(s, "Tunning", b);
}

SoundEffects::Clip SoundEffects::Crash(int rate) {
    Synth s(rate, 104);
    // The hit: a low thump and a burst of noise that darkens as it dies.
    Buffer thump = s.Sweep(W::Sine, 110.0f, 35.0f, 0.5f, 1.0f);
    s.ApplyDecay(thump, 0.12f, 0.002f);
    Buffer burst = s.Noise(1.3f, 0.9f);
    s.SweepLowPass(burst, 0.2f, [](float t) { return 7000.0f * std::exp(-4.0f * t) + 250.0f; });
    s.ApplyDecay(burst, 0.22f, 0.001f);
    Buffer b = thump;
    Synth::MixInto(b, burst);
    // Bent metal: inharmonic partials ringing out at slightly different rates.
    const float metal[5] = {313.0f, 587.0f, 829.0f, 1247.0f, 1873.0f};
    for (int i = 0; i < 5; ++i) {
        Buffer m = s.Tone(W::Sine, metal[i], 1.0f, 0.22f / (1 + 0.3f * i));
        s.ApplyDecay(m, 0.18f + 0.05f * i, 0.001f);
        Synth::MixInto(b, m, s.Samples(0.01f * i));
    }
    // Debris and glass: short bright ticks scattered over the first half-second.
    for (int i = 0; i < 14; ++i) {
        Buffer g = s.Noise(0.03f, 0.35f);
        s.HighPass(g, 3500.0f, 2);
        s.ApplyDecay(g, 0.006f);
        const float at = 0.04f + 0.5f * std::fabs(s.NextNoise());
        Synth::MixInto(b, g, s.Samples(at), 0.6f + 0.4f * s.NextNoise());
    }
    Synth::Saturate(b, 2.0f);
    s.FadeOut(b, 0.2f);
    return Finish(s, "Crash", b, 0.9f);
}

SoundEffects::Clip SoundEffects::EngineStart(int rate) {
    Synth s(rate, 105);
    // The starter: a whirring motor chopped by the compression strokes.
    Buffer starter = s.Sweep(W::Saw, 180.0f, 230.0f, 0.7f, 0.35f);
    Synth::MixInto(starter, s.Noise(0.7f, 0.15f));
    s.LowPass(starter, 1800.0f);
    s.Tremolo(starter, 9.0f, 0.8f);
    s.FadeIn(starter, 0.03f);
    s.FadeOut(starter, 0.08f);
    // The catch: the engine fires, revs up once and settles to idle.
    const float dur = 1.3f;
    Buffer run = s.Glide(W::Saw, dur, 0.5f, [](float t) {
        const float rev = t < 0.25f ? t / 0.25f : std::exp(-(t - 0.25f) * 4.0f);
        return 38.0f + 50.0f * rev;
    });
    Buffer rumble = s.Glide(W::Square, dur, 0.35f, [](float t) {
        const float rev = t < 0.25f ? t / 0.25f : std::exp(-(t - 0.25f) * 4.0f);
        return 19.0f + 25.0f * rev;
    });
    Synth::MixInto(run, rumble);
    s.LowPass(run, 900.0f, 2);
    s.ApplyAdsr(run, {0.04f, 0.3f, 0.8f, 0.25f}, dur - 0.25f);
    Synth::Saturate(run, 1.5f);
    Buffer b = starter;
    Synth::MixInto(b, run, s.Samples(0.6f));
    return Finish(s, "EngineStart", b);
}

SoundEffects::Clip SoundEffects::Horn(int rate, float seconds, const char* name) {
    Synth s(rate, 106);
    // Two horns a major third apart, as on most cars; a little grit from the diaphragm.
    Buffer b = s.Tone(W::Saw, 392.0f, seconds, 0.5f);
    Synth::MixInto(b, s.Tone(W::Saw, 494.0f, seconds, 0.45f));
    Synth::MixInto(b, s.Tone(W::Square, 392.0f, seconds, 0.15f));
    s.LowPass(b, 2200.0f, 2);
    s.HighPass(b, 250.0f);
    Synth::Saturate(b, 2.2f);
    s.ApplyAdsr(b, {0.012f, 0.05f, 0.9f, 0.04f}, seconds);
    return Finish(s, name, b, 0.75f);
}

SoundEffects::Clip SoundEffects::CoinIncrement(int rate) {
    Synth s(rate, 107);
    Instruments in(s);
    Buffer b = in.Bell(91, 0.05f);                                   // G6
    Synth::MixInto(b, in.Bell(96, 0.08f), s.Samples(0.045f), 0.8f);  // C7
    b.resize(s.Samples(0.3f));
    s.FadeOut(b, 0.1f);
    return Finish(s, "CoinIncrement", b, 0.6f);
}

SoundEffects::Clip SoundEffects::Coin(int rate) {
    Synth s(rate, 108);
    // The classic two-note pick-up: B5 then E6, square with a sine body.
    Buffer a = s.Tone(W::Square, 988.0f, 0.07f, 0.35f, 0.25f);
    Synth::MixInto(a, s.Tone(W::Sine, 988.0f, 0.07f, 0.5f));
    Buffer c = s.Tone(W::Square, 1319.0f, 0.28f, 0.35f, 0.25f);
    Synth::MixInto(c, s.Tone(W::Sine, 1319.0f, 0.28f, 0.5f));
    s.ApplyDecay(c, 0.1f, 0.002f);
    Buffer b = Synth::Concat(a, c);
    s.LowPass(b, 7000.0f);
    s.FadeOut(b, 0.03f);
    return Finish(s, "Coin", b, 0.7f);
}

SoundEffects::Clip SoundEffects::NearMiss(int rate) {
    Synth s(rate, 109);
    // A car rushing past: noise swelling and falling, its colour sweeping up then down,
    // with a doppler drop in a faint tonal part.
    const float dur = 0.7f;
    Buffer b = s.Noise(dur, 0.9f);
    s.SweepLowPass(b, 0.55f,
                   [](float t) { return 500.0f + 3500.0f * std::exp(-std::pow((t - 0.4f) / 0.18f, 2.0f)); });
    Buffer tone = s.Sweep(W::Saw, 240.0f, 150.0f, dur, 0.2f);
    s.LowPass(tone, 900.0f);
    Synth::MixInto(b, tone);
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i) / b.size();
        b[i] *= std::exp(-std::pow((t - 0.42f) / 0.2f, 2.0f));
    }
    return Finish(s, "NearMiss", b, 0.8f);
}

SoundEffects::Clip SoundEffects::Death(int rate) {
    Synth s(rate, 110);
    // A heavy splat and a falling groan.
    Buffer splat = s.Noise(0.35f, 0.9f);
    s.LowPass(splat, 1200.0f, 2);
    s.ApplyDecay(splat, 0.06f, 0.001f);
    Buffer thud = s.Sweep(W::Sine, 90.0f, 40.0f, 0.3f, 1.0f);
    s.ApplyDecay(thud, 0.08f, 0.002f);
    Buffer groan =
        s.Glide(W::Saw, 0.75f, 0.5f, [](float t) { return 170.0f - 90.0f * t + 6.0f * std::sin(40.0f * t); });
    s.SweepLowPass(groan, 0.6f, [](float t) { return 1400.0f - 1000.0f * t; });
    s.ApplyAdsr(groan, {0.03f, 0.2f, 0.7f, 0.2f}, 0.55f);
    Buffer b = splat;
    Synth::MixInto(b, thud);
    Synth::MixInto(b, groan, s.Samples(0.05f), 0.7f);
    Synth::Saturate(b, 1.8f);
    return Finish(s, "Death", b, 0.85f);
}

SoundEffects::Clip SoundEffects::Skid(int rate) {
    Synth s(rate, 111);
    const float len = 1.2f, fade = 0.2f;
    // Rubber squeal: a wavering tone with its octave, over a hiss of scrubbed tarmac.
    Buffer b = s.Glide(W::Sine, len + fade, 0.5f, [&](float t) {
        const float x = t * (len + fade);
        return 1150.0f + 60.0f * std::sin(kTwoPi * 6.3f * x) + 35.0f * std::sin(kTwoPi * 13.1f * x);
    });
    Synth::MixInto(b, s.Glide(W::Triangle, len + fade, 0.2f, [&](float t) {
        const float x = t * (len + fade);
        return 2300.0f + 120.0f * std::sin(kTwoPi * 6.3f * x);
    }));
    Buffer hiss = s.Noise(len + fade, 0.35f);
    s.HighPass(hiss, 900.0f);
    s.LowPass(hiss, 3500.0f);
    Synth::MixInto(b, hiss);
    Synth::Saturate(b, 1.4f);
    s.CrossfadeLoop(b, fade);
    return Finish(s, "Skid", b, 0.7f);
}

SoundEffects::Clip SoundEffects::EngineLoop(int rate) {
    Synth s(rate, 112);
    // 44 whole cycles of a 2-cycle (four-stroke) pattern: the loop length is chosen so every
    // partial ends where it began. 45 Hz firing at 1x pitch is a calm idle; the car pitches it up.
    const size_t cycle = static_cast<size_t>(rate / 22.5f);
    const size_t n = cycle * 22;
    const float hz = static_cast<float>(rate) / cycle * 2.0f;
    Buffer b = EngineTone(s, hz, n, 0.4f);
    // Combustion noise pulsing with the firing, filtered as a loop so it wraps cleanly.
    Buffer noise = s.Noise(static_cast<float>(n) / rate, 0.6f);
    noise.resize(n);
    s.LowPass(noise, 700.0f, 2, true);
    for (size_t i = 0; i < n; ++i) {
        const float ph = static_cast<float>(i % cycle) / cycle;
        const float pulse = std::pow(0.5f + 0.5f * std::cos(kTwoPi * 2.0f * ph), 3.0f);
        noise[i] *= 0.4f + pulse;
    }
    Synth::MixInto(b, noise, 0, 0.5f);
    s.LowPass(b, 2500.0f, 1, true);
    // A slow wobble (two per loop) so the loop does not sound like a frozen buzz.
    for (size_t i = 0; i < n; ++i) b[i] *= 1.0f + 0.06f * std::sin(kTwoPi * 2.0f * i / n);
    Synth::Saturate(b, 1.3f);
    return Finish(s, "EngineLoop", b, 0.75f);
}

SoundEffects::Clip SoundEffects::Rain(int rate) {
    Synth s(rate, 113);
    const size_t n = s.Samples(3.0f);
    // The wash: noise shaped to a soft hiss, filtered as a loop.
    Buffer b = s.Noise(3.0f, 0.5f);
    b.resize(n);
    s.LowPass(b, 5000.0f, 1, true);
    s.HighPass(b, 400.0f, 1, true);
    // Drops: short ticks and a few plinks, scattered; those near the end ring on into the start.
    for (int i = 0; i < 90; ++i) {
        const size_t at = static_cast<size_t>((0.5f + 0.5f * s.NextNoise()) * (n - 1));
        Buffer d = s.Noise(0.02f, 0.5f);
        s.HighPass(d, 2000.0f);
        s.ApplyDecay(d, 0.003f);
        if (i % 6 == 0) {
            Buffer p = s.Tone(W::Sine, 2200.0f + 1500.0f * std::fabs(s.NextNoise()), 0.05f, 0.25f);
            s.ApplyDecay(p, 0.012f);
            Synth::MixInto(d, p);
        }
        Synth::MixInto(b, d, at, 0.3f + 0.3f * std::fabs(s.NextNoise()));
    }
    Synth::FoldLoop(b, n);
    return Finish(s, "Rain", b, 0.6f);
}

SoundEffects::Clip SoundEffects::DownloadReward(int rate) {
    Synth s(rate, 114);
    Instruments in(s);
    Buffer b;
    const float notes[5] = {72, 76, 79, 84, 88};
    for (int i = 0; i < 5; ++i) {
        Synth::MixInto(b, in.Pluck(notes[i], 0.1f), s.Samples(0.07f * i), 0.6f);
        Synth::MixInto(b, in.Bell(notes[i] + 12, 0.1f), s.Samples(0.07f * i), 0.2f);
    }
    Synth::MixInto(b, in.Pad({72, 76, 79}, 0.5f), s.Samples(0.3f), 0.4f);
    s.FadeOut(b, 0.15f);
    return Finish(s, "DownloadReward", b);
}

SoundEffects::Clip SoundEffects::ParkingFinish(int rate) {
    Synth s(rate, 115);
    Instruments in(s);
    Buffer b;
    const float notes[3] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) Synth::MixInto(b, in.Lead(notes[i], 0.1f), s.Samples(0.11f * i), 0.5f);
    Synth::MixInto(b, in.Pad({72, 76, 79, 84}, 0.45f), s.Samples(0.33f), 0.5f);
    Synth::MixInto(b, in.Bell(96, 0.2f), s.Samples(0.33f), 0.2f);
    s.FadeOut(b, 0.2f);
    return Finish(s, "ParkingFinish", b);
}

SoundEffects::Clip SoundEffects::ObstacleHit(int rate) {
    Synth s(rate, 116);
    Buffer b = s.Sweep(W::Sine, 140.0f, 60.0f, 0.25f, 1.0f);
    s.ApplyDecay(b, 0.06f, 0.001f);
    Buffer knock = s.Noise(0.1f, 0.6f);
    s.LowPass(knock, 2500.0f);
    s.ApplyDecay(knock, 0.02f);
    Synth::MixInto(b, knock);
    Buffer plastic = s.Tone(W::Triangle, 620.0f, 0.12f, 0.3f);
    s.ApplyDecay(plastic, 0.025f);
    Synth::MixInto(b, plastic);
    return Finish(s, "ObstacleHit", b, 0.8f);
}

SoundEffects::Clip SoundEffects::DrivingAway(int rate) {
    Synth s(rate, 117);
    const float dur = 1.1f;
    // Revving off and into the distance: pitch up, then quieter and duller.
    Buffer b = s.Glide(W::Saw, dur, 0.5f, [](float t) { return 45.0f + 70.0f * std::sqrt(t); });
    Synth::MixInto(b, s.Glide(W::Square, dur, 0.3f, [](float t) { return 22.5f + 35.0f * std::sqrt(t); }));
    s.SweepLowPass(b, 0.3f, [](float t) { return 1600.0f - 1100.0f * t; });
    s.ApplyAdsr(b, {0.05f, 0.2f, 0.9f, 0.3f}, dur - 0.3f);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= 1.0f - 0.6f * static_cast<float>(i) / b.size();
    Synth::Saturate(b, 1.5f);
    return Finish(s, "DrivingAway", b, 0.75f);
}

SoundEffects::Clip SoundEffects::GearShift(int rate) {
    Synth s(rate, 118);
    Buffer b = s.Noise(0.08f, 0.6f);
    s.LowPass(b, 1800.0f);
    s.ApplyDecay(b, 0.015f, 0.001f);
    Buffer clunk = s.Tone(W::Triangle, 210.0f, 0.1f, 0.6f);
    s.ApplyDecay(clunk, 0.025f, 0.001f);
    Synth::MixInto(b, clunk, s.Samples(0.02f));
    return Finish(s, "GearShift", b, 0.6f);
}

}  // namespace game
