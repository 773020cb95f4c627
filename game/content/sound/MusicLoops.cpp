/*
 * Renders two tunes from note tables and per-bar loops into stereo clips that repeat without a
 * gap. Each tune builds a synth, the instruments that use it and an arrangement, then mixes
 * rendered notes into left and right buffers at beat positions. The order of the mixing calls is
 * free, but finishing must come last, because it wraps the tails round and sets the level.
 * Positions are counted in beats, while the instruments take lengths in seconds, so lengths are
 * multiplied by the seconds per beat on the way.
 */
#include "game/content/sound/MusicLoops.h"

#include <vector>

#include "engine/audio/Synth.h"
#include "game/content/sound/Instruments.h"

namespace game {
namespace {

using rv::Synth;
using Buffer = Synth::Buffer;

// A stereo arrangement on a beat grid, folded into a loop at the end.
class Arrangement {
public:
    // At 100 BPM a beat is 0.6 s, so 16 beats make a 9.6 s loop, or 423360 samples at 44100 Hz.
    Arrangement(Synth& s, float bpm, int beats)
        : s_(s), beat_(60.0f / bpm), loop_(s.Samples(beats * 60.0f / bpm)) {}
    // `pan` -1 (left) .. 1 (right).
    void Add(const Buffer& note, float beat, float gain, float pan = 0.0f) {
        // Each start is worked out from the top of the loop, so rounding to whole samples does not
        // build up from note to note.
        const size_t at = s_.Samples(beat * beat_);
        // Panning only turns down the far side: 0.35 gives left 0.65 and right 1.0, and a centred
        // note plays at full gain on both. Beyond -1 or 1 the factor would go negative and flip
        // the wave.
        Synth::MixInto(left_, note, at, gain * (pan > 0 ? 1.0f - pan : 1.0f));
        Synth::MixInto(right_, note, at, gain * (pan < 0 ? 1.0f + pan : 1.0f));
    }
    float beat() const { return beat_; }
    // Call once, after the last Add: the buffers are folded and scaled in place.
    std::shared_ptr<rv::AudioClip> Finish(const char* name, float peak) {
        Synth::FoldLoop(left_, loop_);
        Synth::FoldLoop(right_, loop_);
        // Measured after folding, since wrapped tails add to the level at the start. Both sides
        // share one peak, so scaling keeps the panning; a silent mix skips the division by zero.
        const float p = std::max(Synth::Peak(left_), Synth::Peak(right_));
        if (p > 0) {
            Synth::Scale(left_, peak / p);
            Synth::Scale(right_, peak / p);
        }
        return s_.ToClip(name, left_, right_);
    }

private:
    Synth& s_;
    float beat_;
    size_t loop_;
    Buffer left_, right_;
};

// Start and length are in beats, pitch is a MIDI note number.
struct Note {
    float beat, note, beats;
};

}  // namespace

std::shared_ptr<rv::AudioClip> MusicLoops::MainMenu(int sampleRate) {
    Synth s(sampleRate, 11);
    Instruments in(s);
    Arrangement a(s, 100.0f, 16);
    const float b = a.beat();
    // I - vi - IV - V, one bar each.
    const float roots[4] = {48, 45, 41, 43};
    const Buffer kick = in.Kick(), snare = in.Snare(), hat = in.HiHat(false);
    a.Add(in.Pad({60, 64, 67}, 4 * b), 0, 0.5f, -0.3f);
    a.Add(in.Pad({57, 60, 64}, 4 * b), 4, 0.5f, -0.3f);
    a.Add(in.Pad({57, 60, 65}, 4 * b), 8, 0.5f, -0.3f);
    a.Add(in.Pad({59, 62, 67}, 4 * b), 12, 0.5f, -0.3f);
    for (int bar = 0; bar < 4; ++bar) {
        const float r = roots[bar], at = bar * 4.0f;
        // Offsets and lengths in beats; the last note, at 3.5, jumps an octave, so bar 0 goes from
        // 48 to 60.
        for (auto [beat, len] :
             {std::pair{0.0f, 0.9f}, {1.5f, 0.45f}, {2.0f, 0.9f}, {3.0f, 0.45f}, {3.5f, 0.45f}})
            a.Add(in.Bass(r + (beat == 3.5f ? 12 : 0), len * b), at + beat, 0.55f);
        // Drums: kick on 1 and 3 (and a push before 3), snare on 2 and 4, swung-straight hats.
        a.Add(kick, at + 0, 0.8f);
        a.Add(kick, at + 2, 0.7f);
        a.Add(kick, at + 2.5f, 0.35f);
        a.Add(snare, at + 1, 0.45f, 0.05f);
        a.Add(snare, at + 3, 0.45f, 0.05f);
        // Odd steps fall between the beats and are the louder ones.
        for (int e = 0; e < 8; ++e) a.Add(hat, at + e * 0.5f, e % 2 ? 0.22f : 0.12f, 0.35f);
    }
    const std::vector<Note> melody = {
        {0, 76, 1},     {1, 79, 0.5},    {1.5, 81, 0.5}, {2, 79, 1},      {3, 76, 0.5}, {3.5, 74, 0.5},
        {4, 72, 1},     {5, 76, 0.5},    {5.5, 74, 0.5}, {6, 72, 1},      {7, 69, 1},   {8, 69, 0.5},
        {8.5, 72, 0.5}, {9, 74, 1},      {10, 77, 0.5},  {10.5, 76, 0.5}, {11, 74, 1},  {12, 74, 1},
        {13, 76, 0.5},  {13.5, 79, 0.5}, {14, 74, 2},
    };
    for (const Note& n : melody) {
        a.Add(in.Pluck(n.note, n.beats * b), n.beat, 0.55f, 0.15f);
        // A quiet echo an eighth later on the other side widens the tune.
        a.Add(in.Pluck(n.note, n.beats * b), n.beat + 0.75f, 0.16f, -0.6f);
    }
    // A bell on each bar's first beat, an octave up: the "shop" sparkle of a menu.
    const float bells[4] = {84, 81, 81, 83};
    for (int bar = 0; bar < 4; ++bar) a.Add(in.Bell(bells[bar], b), bar * 4.0f, 0.12f, 0.5f);
    return a.Finish("MainMenuMusic", 0.85f);
}

std::shared_ptr<rv::AudioClip> MusicLoops::GamePlay(int sampleRate) {
    Synth s(sampleRate, 23);
    Instruments in(s);
    Arrangement a(s, 140.0f, 32);
    const float b = a.beat();
    // i - VI - III - VII (Am F C G), twice.
    const float roots[4] = {45, 41, 48, 43};
    const float chords[4][3] = {{69, 72, 76}, {69, 72, 77}, {67, 72, 76}, {67, 71, 74}};
    const Buffer kick = in.Kick(), snare = in.Snare(), clap = in.Clap(), hat = in.HiHat(false),
                 open = in.HiHat(true);
    for (int bar = 0; bar < 8; ++bar) {
        // The four chords come round twice in the eight bars, so bar 5 uses chord 1 again.
        const int c = bar % 4;
        const float at = bar * 4.0f;
        for (int q = 0; q < 4; ++q) a.Add(kick, at + q, 0.85f);
        a.Add(snare, at + 1, 0.5f);
        a.Add(snare, at + 3, 0.5f);
        a.Add(clap, at + 3, 0.25f, -0.1f);
        for (int e = 0; e < 8; ++e) a.Add(e % 2 ? open : hat, at + e * 0.5f, e % 2 ? 0.09f : 0.15f, 0.3f);
        for (int e = 0; e < 8; ++e)
            a.Add(in.Bass(roots[c] + (e == 7 ? 12 : 0), 0.42f * b), at + e * 0.5f, 0.5f);
        // Sixteenth arpeggio over the chord, up and back.
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        // The second half of the bar repeats the figure an octave up: in bar 0, step 9 takes chord
        // note 1, so 72 becomes 84. Steps alternate sides.
        for (int x = 0; x < 16; ++x)
            a.Add(in.Pluck(chords[c][order[x % 8]] + (x >= 8 ? 12 : 0), 0.22f * b), at + x * 0.25f, 0.13f,
                  (x % 2 ? 0.45f : -0.45f));
        a.Add(in.Pad({chords[c][0] - 12, chords[c][1] - 12, chords[c][2] - 12}, 4 * b), at, 0.28f, -0.2f);
    }
    const std::vector<Note> hook = {
        {0, 69, 0.5},   {0.5, 72, 0.5},  {1, 76, 1},     {2, 74, 0.5}, {2.5, 72, 0.5}, {3, 74, 1},
        {4, 72, 1},     {5, 69, 0.5},    {5.5, 72, 0.5}, {6, 77, 1},   {7, 76, 1},     {8, 76, 0.5},
        {8.5, 79, 0.5}, {9, 76, 0.5},    {9.5, 74, 0.5}, {10, 72, 1},  {11, 76, 1},    {12, 74, 1},
        {13, 71, 0.5},  {13.5, 74, 0.5}, {14, 79, 2},
    };
    for (const Note& n : hook) a.Add(in.Lead(n.note, n.beats * b * 0.9f), n.beat, 0.42f, 0.1f);
    // The second time round the hook answers an octave lower, ending on a turn back to the top.
    for (const Note& n : hook) {
        // Leaves out the hook's last bar; shifted by 16, the answer's last note starts at beat 27,
        // which frees beats 28 to 32 for the closing phrase.
        if (n.beat >= 12) continue;
        a.Add(in.Lead(n.note - 12, n.beats * b * 0.9f), 16 + n.beat, 0.4f, -0.1f);
    }
    for (const Note& n :
         std::vector<Note>{{28, 74, 0.5}, {28.5, 76, 0.5}, {29, 79, 1}, {30, 76, 1}, {31, 71, 1}})
        a.Add(in.Lead(n.note, n.beats * b * 0.9f), n.beat, 0.42f, 0.1f);
    return a.Finish("GamePlayBgMusic", 0.85f);
}

}  // namespace game
