// A small sound-synthesis toolkit for generated effects and music: oscillators, noise,
// envelopes, filters, pitch sweeps, mixing and seamless loops, on mono float buffers
// (-1..1) at one sample rate. Deterministic: noise comes from the toolkit's own seed.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rv {

class Synth {
public:
    using Buffer = std::vector<float>;
    enum class Wave { Sine, Square, Saw, Triangle, Noise };

    struct Adsr {
        float attack = 0.005f;  // s
        float decay = 0.1f;     // s
        float sustain = 0.7f;   // level 0..1
        float release = 0.1f;   // s, after the gate closes
    };

    explicit Synth(int sampleRate = 44100, uint32_t seed = 1);
    int sampleRate() const { return sampleRate_; }
    size_t Samples(float seconds) const;  // seconds to a sample count

    // Oscillators. `duty` is the square's high fraction 0..1. Noise ignores the frequency.
    Buffer Tone(Wave wave, float hz, float seconds, float amplitude = 1.0f, float duty = 0.5f);
    // A tone gliding from hz0 to hz1 over its length (exponential glides sound even).
    Buffer Sweep(Wave wave, float hz0, float hz1, float seconds, float amplitude = 1.0f,
                 bool exponential = true);
    // A tone whose frequency follows `hzAt(t)` for t in 0..1 of its length.
    template <class F>
    Buffer Glide(Wave wave, float seconds, float amplitude, F hzAt) {
        Buffer out(Samples(seconds));
        double phase = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            out[i] = amplitude * Osc(wave, phase);
            phase += hzAt(static_cast<float>(i) / static_cast<float>(out.size())) / sampleRate_;
            phase -= static_cast<double>(static_cast<int64_t>(phase));
        }
        return out;
    }
    Buffer Noise(float seconds, float amplitude = 1.0f);
    Buffer Silence(float seconds) const;

    // Envelopes. The gate is open for `gateSeconds`, then the release runs; the buffer is
    // extended to hold the release and silenced after it.
    void ApplyAdsr(Buffer& b, const Adsr& env, float gateSeconds) const;
    // Exponential decay from 1 with the given time constant (s), after an optional linear attack.
    void ApplyDecay(Buffer& b, float tau, float attack = 0.0f) const;
    // Linear fades at the ends (s).
    void FadeIn(Buffer& b, float seconds) const;
    void FadeOut(Buffer& b, float seconds) const;

    // Filters (one-pole, 6 dB/octave; `passes` > 1 steepens them). Circular filters treat the
    // buffer as a loop, so a looped buffer stays seamless.
    void LowPass(Buffer& b, float cutoffHz, int passes = 1, bool circular = false) const;
    void HighPass(Buffer& b, float cutoffHz, int passes = 1, bool circular = false) const;
    // A resonant low-pass (state-variable) whose cutoff follows `cutoffAt(t)`, t 0..1.
    template <class F>
    void SweepLowPass(Buffer& b, float resonance, F cutoffAt) const {
        float low = 0, band = 0;
        const float q = 1.0f - std::min(0.95f, std::max(0.0f, resonance));
        for (size_t i = 0; i < b.size(); ++i) {
            float f = 2.0f * static_cast<float>(std::sin(
                                 3.14159265 *
                                 std::min(0.45f * sampleRate_, cutoffAt(static_cast<float>(i) / b.size())) /
                                 sampleRate_));
            low += f * band;
            float high = b[i] - low - q * band;
            band += f * high;
            b[i] = low;
        }
    }
    // Soft saturation (tanh) with a drive factor >= 1.
    static void Saturate(Buffer& b, float drive);

    // Mixing. MixInto grows `dst` as needed.
    static void MixInto(Buffer& dst, const Buffer& src, size_t offset = 0, float gain = 1.0f);
    static void Scale(Buffer& b, float gain);
    static Buffer Concat(const Buffer& a, const Buffer& b);
    // Scales so the peak is `peak` (no-op on silence).
    static void Normalize(Buffer& b, float peak);
    // Amplitude modulation by a sine of `hz` and `depth` 0..1 (tremolo, engine firing).
    void Tremolo(Buffer& b, float hz, float depth) const;
    // Echo: `taps` repeats every `delaySeconds`, each `feedback` quieter.
    void Echo(Buffer& b, float delaySeconds, float feedback, int taps) const;

    // Loops. Fold adds whatever lies past `loopSamples` back onto the start (tails of notes
    // ring into the next pass) and cuts the buffer to the loop; Crossfade blends the last
    // `seconds` into the start for material that is not periodic.
    static void FoldLoop(Buffer& b, size_t loopSamples);
    void CrossfadeLoop(Buffer& b, float seconds) const;

    // Measures.
    static float Peak(const Buffer& b);
    static float Rms(const Buffer& b, size_t from = 0, size_t count = SIZE_MAX);

    // A note number (MIDI: 69 = A4 = 440 Hz) to hertz.
    static float NoteHz(float note);

    // A mono clip, or a stereo clip from two buffers of (padded to) the same length.
    std::shared_ptr<AudioClip> ToClip(std::string name, const Buffer& mono) const;
    std::shared_ptr<AudioClip> ToClip(std::string name, const Buffer& left, const Buffer& right) const;

    float Osc(Wave wave, double phase, float duty = 0.5f);
    float NextNoise();  // -1..1, white

private:
    int sampleRate_;
    uint32_t noise_;
};

}  // namespace rv
