/*
 * Builds sounds as mono float buffers: a generator returns a new buffer, envelopes, filters and
 * effects then change it in place, and the result is turned into a clip at the end. Durations
 * become sample counts through one rounding function, so pieces made from the same number of
 * seconds line up exactly. The sample rate is fixed at construction. The noise state is the only
 * thing that changes between calls, so adding or reordering calls that draw noise changes all
 * later noise.
 */
#include "engine/audio/Synth.h"

#include <cmath>
#include <numbers>

namespace rv {
namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

// A zero seed is replaced because xorshift maps zero to zero and would stay stuck there. The rate
// fallback keeps every later division by sampleRate_ valid.
Synth::Synth(int sampleRate, uint32_t seed)
    : sampleRate_(sampleRate > 0 ? sampleRate : 44100), noise_(seed ? seed : 1) {}

// Rounds to the nearest sample, so 0.1 s at 44100 Hz is 4410. Negative, NaN and infinite lengths
// give 0, which callers see as an empty buffer or no effect.
size_t Synth::Samples(float seconds) const {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<size_t>(std::lround(seconds * sampleRate_))
                                                 : 0;
}

float Synth::NextNoise() {
    // xorshift32: fast, and the same sounds come out on every machine.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // Dividing the 32-bit state by 2^31 gives 0..2, and subtracting 1 centres it on zero.
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

// Expects phase in cycles, already wrapped to 0..1; only the sine would tolerate more. Noise
// ignores the phase and advances the shared generator.
float Synth::Osc(Wave wave, double phase, float duty) {
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Wave::Square: return phase < duty ? 1.0f : -1.0f;
        case Wave::Saw: return static_cast<float>(2.0 * phase - 1.0);
        case Wave::Triangle: return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Wave::Noise: return NextNoise();
    }
    return 0.0f;
}

Synth::Buffer Synth::Tone(Wave wave, float hz, float seconds, float amplitude, float duty) {
    Buffer out(Samples(seconds));
    // Cycles per sample: 441 Hz at 44100 Hz gives 0.01, so a cycle lasts 100 samples.
    const double inc = hz / sampleRate_;
    // One loop per wave: tones are the bulk of every generated sound, so no switch per sample.
    switch (wave) {
        case Wave::Sine: {
            // A rotating phasor instead of a sine per sample, re-normalised now and then so its
            // length does not drift.
            double c = 1, sn = 0;
            const double cw = std::cos(kTwoPi * inc), sw = std::sin(kTwoPi * inc);
            for (size_t i = 0; i < out.size(); ++i) {
                out[i] = amplitude * static_cast<float>(sn);
                // The new cosine waits in nc because the sine on the next line still needs the old
                // one.
                const double nc = c * cw - sn * sw;
                sn = sn * cw + c * sw;
                c = nc;
                if ((i & 1023) == 1023) {
                    const double r = 1.0 / std::sqrt(c * c + sn * sn);
                    c *= r, sn *= r;
                }
            }
            break;
        }
        case Wave::Noise:
            for (auto& x : out) x = amplitude * NextNoise();
            break;
        default: {
            double phase = 0;
            for (auto& x : out) {
                const double p = phase;
                x = amplitude * (wave == Wave::Square ? (p < duty ? 1.0f : -1.0f)
                                 : wave == Wave::Saw
                                     ? static_cast<float>(2.0 * p - 1.0)
                                     : static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p));
                phase += inc;
                // Subtracting the floor, not 1, also wraps steps longer than a cycle: 2.3 becomes
                // 0.3.
                if (phase >= 1.0) phase -= std::floor(phase);
            }
            break;
        }
    }
    return out;
}

Synth::Buffer Synth::Sweep(Wave wave, float hz0, float hz1, float seconds, float amplitude,
                           bool exponential) {
    // The exponential curve needs a ratio of positive frequencies; otherwise the glide is linear.
    // From 100 to 400 Hz, the halfway point is 200 Hz exponentially and 250 Hz linearly.
    const bool expo = exponential && hz0 > 0 && hz1 > 0;
    return Glide(wave, seconds, amplitude,
                 [&](float t) { return expo ? hz0 * std::pow(hz1 / hz0, t) : hz0 + (hz1 - hz0) * t; });
}

Synth::Buffer Synth::Noise(float seconds, float amplitude) {
    Buffer out(Samples(seconds));
    for (auto& s : out) s = amplitude * NextNoise();
    return out;
}

Synth::Buffer Synth::Silence(float seconds) const { return Buffer(Samples(seconds), 0.0f); }

void Synth::ApplyAdsr(Buffer& b, const Adsr& env, float gateSeconds) const {
    const size_t gate = Samples(gateSeconds), rel = Samples(env.release);
    if (b.size() < gate + rel) b.resize(gate + rel, 0.0f);
    // Attack and decay last at least one sample, so the divisions below stay defined when either
    // is zero.
    const float a = std::max(1.0f, static_cast<float>(Samples(env.attack)));
    const float d = std::max(1.0f, static_cast<float>(Samples(env.decay)));
    float level = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (i < gate) {
            const float t = static_cast<float>(i);
            // With sustain 0.7, halfway through the decay the level is 1 - 0.3 * 0.5 = 0.85.
            level = t < a ? t / a : (t < a + d ? 1.0f - (1.0f - env.sustain) * (t - a) / d : env.sustain);
            b[i] *= level;
        } else if (i < gate + rel) {
            // level still holds the last value from the open gate, so a note released during its
            // attack fades from the height it had reached instead of jumping to the sustain level.
            // A gate of zero samples leaves it at 0 and the release silent.
            b[i] *=
                level * (1.0f - static_cast<float>(i - gate) / static_cast<float>(std::max<size_t>(1, rel)));
        } else {
            b[i] = 0;
        }
    }
}

void Synth::ApplyDecay(Buffer& b, float tau, float attack) const {
    const float att = static_cast<float>(Samples(attack));
    // The per-sample factor that brings the level to 1/e, about 0.37, after tau seconds. A tau of
    // zero or less gives 0, so only the first sample after the attack survives.
    const float k = tau > 0 ? static_cast<float>(std::exp(-1.0 / (tau * sampleRate_))) : 0.0f;
    float level = 1;
    for (size_t i = 0; i < b.size(); ++i) {
        const float t = static_cast<float>(i);
        if (t < att) {
            b[i] *= t / att;
        } else {
            b[i] *= level;
            level *= k;
        }
    }
}

void Synth::FadeIn(Buffer& b, float seconds) const {
    const size_t n = std::min(b.size(), Samples(seconds));
    for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / n;
}

void Synth::FadeOut(Buffer& b, float seconds) const {
    const size_t n = std::min(b.size(), Samples(seconds));
    // Counts back from the end, so the very last sample is multiplied by 0. With n = 4 the last
    // four gains are 0.75, 0.5, 0.25, 0.
    for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

void Synth::LowPass(Buffer& b, float cutoffHz, int passes, bool circular) const {
    if (b.empty()) return;
    // The share of the gap to the input that the output closes per sample: a 1000 Hz cutoff at
    // 44100 Hz gives about 0.13.
    const float a = 1.0f - static_cast<float>(std::exp(-kTwoPi * std::max(1.0f, cutoffHz) / sampleRate_));
    for (int p = 0; p < std::max(1, passes); ++p) {
        float y = 0;
        // A circular filter starts from the state it would have after one pass over the loop.
        if (circular)
            for (float x : b) y += a * (x - y);
        for (float& x : b) x = y += a * (x - y);
    }
}

void Synth::HighPass(Buffer& b, float cutoffHz, int passes, bool circular) const {
    if (b.empty()) return;
    for (int p = 0; p < std::max(1, passes); ++p) {
        // High-pass is the input minus its low-passed copy. Each pass copies again, since it must
        // filter the previous pass's result.
        Buffer low = b;
        LowPass(low, cutoffHz, 1, circular);
        for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
    }
}

void Synth::Saturate(Buffer& b, float drive) {
    const float d = std::max(1.0f, drive);
    // Dividing by tanh(d) keeps full scale at full scale: an input of 1 comes out as 1 for any
    // drive, while quieter samples are lifted.
    const float norm = std::tanh(d);
    for (float& x : b) x = std::tanh(d * x) / norm;
}

void Synth::MixInto(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += gain * src[i];
}

void Synth::Scale(Buffer& b, float gain) {
    for (float& x : b) x *= gain;
}

Synth::Buffer Synth::Concat(const Buffer& a, const Buffer& b) {
    Buffer out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

void Synth::Normalize(Buffer& b, float peak) {
    const float p = Peak(b);
    // The peak test also avoids dividing by zero on a silent or empty buffer.
    if (p > 0) Scale(b, peak / p);
}

void Synth::Tremolo(Buffer& b, float hz, float depth) const {
    const float dep = std::clamp(depth, 0.0f, 1.0f);
    // The gain starts at 1 and dips to 1 - dep half a period later, so it never exceeds 1: a depth
    // of 0.4 swings between 1 and 0.6.
    for (size_t i = 0; i < b.size(); ++i)
        b[i] *= 1.0f - dep * 0.5f * (1.0f - static_cast<float>(std::cos(kTwoPi * hz * i / sampleRate_)));
}

void Synth::Echo(Buffer& b, float delaySeconds, float feedback, int taps) const {
    const size_t delay = Samples(delaySeconds);
    if (!delay || taps <= 0) return;
    // Repeats are mixed from this untouched copy, because b already contains earlier taps. With
    // feedback 0.5 the gains are 0.5, 0.25, 0.125, and b grows to hold the last repeat.
    const Buffer dry = b;
    float g = 1;
    for (int t = 1; t <= taps; ++t) {
        g *= feedback;
        MixInto(b, dry, delay * t, g);
    }
}

void Synth::FoldLoop(Buffer& b, size_t loopSamples) {
    if (!loopSamples) {
        b.clear();
        return;
    }
    if (b.size() < loopSamples) b.resize(loopSamples, 0.0f);
    // The modulo lets a tail longer than the loop wrap several times: with a loop of 100, sample
    // 250 lands on 50.
    for (size_t i = loopSamples; i < b.size(); ++i) b[i % loopSamples] += b[i];
    b.resize(loopSamples);
}

void Synth::CrossfadeLoop(Buffer& b, float seconds) const {
    // Capping n at half the buffer keeps the faded tail clear of the samples being overwritten at
    // the start.
    const size_t n = std::min(Samples(seconds), b.size() / 2);
    if (!n) return;
    // The last n samples fade out over the first n, which fade in: the end then flows into
    // the start without a click, and the buffer is n samples shorter.
    const size_t len = b.size() - n;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        // Equal-power curves keep uncorrelated material (noise) at an even level.
        const float in = std::sin(t * 1.5707963f), out = std::cos(t * 1.5707963f);
        // At i = 0 this is exactly b[len], the sample that originally followed the new last one,
        // which is what makes the seam continuous.
        b[i] = b[i] * in + b[len + i] * out;
    }
    b.resize(len);
}

float Synth::Peak(const Buffer& b) {
    float p = 0;
    for (float x : b) p = std::max(p, std::fabs(x));
    return p;
}

float Synth::Rms(const Buffer& b, size_t from, size_t count) {
    if (from >= b.size()) return 0;
    // Taking the minimum against what remains, rather than computing from + count, keeps the
    // default count of SIZE_MAX from overflowing.
    const size_t n = std::min(count, b.size() - from);
    if (!n) return 0;
    double sum = 0;
    for (size_t i = from; i < from + n; ++i) sum += double(b[i]) * b[i];
    return static_cast<float>(std::sqrt(sum / n));
}

// Twelve notes double the frequency: 81 gives 880 Hz.
float Synth::NoteHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

std::shared_ptr<AudioClip> Synth::ToClip(std::string name, const Buffer& mono) const {
    return AudioClip::Create(std::move(name), mono, 1, sampleRate_);
}

std::shared_ptr<AudioClip> Synth::ToClip(std::string name, const Buffer& left, const Buffer& right) const {
    // Straight to 16 bits: no interleaved float copy of a long stereo loop on the way.
    const size_t n = std::max(left.size(), right.size());
    // Zero-filled at the longer length, so the shorter channel ends in silence.
    std::vector<int16_t> data(n * 2, 0);
    for (size_t i = 0; i < left.size(); ++i) data[2 * i] = AudioClip::ToPcm16(left[i]);
    for (size_t i = 0; i < right.size(); ++i) data[2 * i + 1] = AudioClip::ToPcm16(right[i]);
    return AudioClip::CreatePcm16(std::move(name), std::move(data), 2, sampleRate_);
}

}  // namespace rv
