/*
 * Plays generated tones through audio sources and checks their play state, position, gain and
 * backend voices. MakeSource builds a speaker, Frames moves game time on, and the checks then read
 * the source itself or the voices held by the null backend. Tests that look at voices run at least
 * one frame after Play before they do. The listener's volume and pause are static, so they reach
 * all sources at once; the new audio system made for each test puts them back to full volume and
 * unpaused.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioFixture.h"

using rvtest::ToneClip;

namespace {

// Set up while inactive, as a scene builder does, so playOnAwake sees the clip.
rv::AudioSource* MakeSource(const std::shared_ptr<rv::AudioClip>& clip, bool playOnAwake = false) {
    auto* go = rv::GameObject::Create("Speaker");
    go->SetActive(false);
    auto* s = go->AddComponent<rv::AudioSource>();
    s->playOnAwake = playOnAwake;
    s->clip = clip;
    go->SetActive(true);
    return s;
}

}  // namespace

class AudioSource : public rvtest::AudioFixture {};

TEST_F(AudioSource, IsPlayingEndsAfterTheClipLengthInGameTime) {
    struct Case {
        float pitch, timeScale;
        int framesStillPlaying, framesEnded;  // at 60 frames per second of real time
    };
    // A 0.5 s clip (the first frame only starts it): 30 frames at pitch 1; twice as fast at pitch 2; half as
    // fast at time scale 0.5.
    for (const Case& c : {Case{1, 1, 29, 32}, Case{2, 1, 14, 17}, Case{1, 0.5f, 59, 62}}) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " timeScale " << c.timeScale);
        rv::Time::SetTimeScale(c.timeScale);
        auto* s = MakeSource(ToneClip("Beep", 0.5f));
        s->pitch = c.pitch;
        s->Play();
        EXPECT_TRUE(s->isPlaying());
        Frames(c.framesStillPlaying);
        EXPECT_TRUE(s->isPlaying());
        // The end falls between the two checks. At pitch 2 the 0.5 s clip lasts 0.25 s, which is
        // 15 frames plus the starting one, so it still plays after 14 frames and has ended after
        // 17.
        Frames(c.framesEnded - c.framesStillPlaying);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
        // Removes this speaker and runs a frame, so the next case starts with its own source.
        rv::GameObject::Destroy(s->gameObject());
        Frames(1);
    }
}

TEST_F(AudioSource, LoopKeepsPlayingAndWrapsItsTime) {
    auto* s = MakeSource(ToneClip("Hum", 0.25f));
    s->loop = true;
    s->Play();
    // 100 frames are about 1.67 s, more than six turns of the 0.25 s clip, so a time that did not
    // wrap would fail the upper bound below.
    Frames(100);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(s->time(), 0.0f);
    EXPECT_LT(s->time(), 0.25f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSource, PauseHoldsThePlayPosition) {
    auto* s = MakeSource(ToneClip("Beep", 1.0f));
    s->Play();
    Frames(11);
    const float t = s->time();
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Two seconds, twice the clip's length: a position that crept on, or a clip that ran out while
    // paused, would show here.
    Frames(120);
    EXPECT_FLOAT_EQ(s->time(), t);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    // The listener's pause also holds the position, but unlike the source's own Pause it leaves
    // isPlaying true.
    rv::AudioListener::pause = true;
    Frames(120);
    EXPECT_FLOAT_EQ(s->time(), t);
    EXPECT_TRUE(s->isPlaying());
    rv::AudioListener::pause = false;
    Frames(1);
    EXPECT_GT(s->time(), t);
}

TEST_F(AudioSource, OneShotPlaysAlongsideAndRecordsASoundEvent) {
    auto* s = MakeSource(ToneClip("Engine Loop", 1.0f));
    s->loop = true;
    s->Play();
    s->PlayOneShot(ToneClip("Coin", 0.1f), 0.1f);
    // Both events are there before a frame has run, so they are recorded by the play calls and not
    // by the tick.
    EXPECT_EQ(rv::EventLog::Count("sound", "Engine Loop"), 1);
    EXPECT_EQ(rv::EventLog::Count("sound", "Coin"), 1);
    Frames(2);
    // The cast holds because the fixture's system is headless and so runs on the null backend.
    auto& null = static_cast<rv::NullAudioBackend&>(audio->backend());
    ASSERT_EQ(null.voices().size(), 2u);
    // Starts at a gain no voice should have, so a missing Coin voice fails the check below.
    float shotGain = -1;
    for (auto& [id, v] : null.voices())
        if (v.clip->name() == "Coin") shotGain = v.params.gain;
    EXPECT_NEAR(shotGain, 0.1f, 1e-6);
    Frames(10);  // the shot has ended, the loop plays on
    EXPECT_EQ(null.voices().size(), 1u);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSource, OneShotKeepsTheSourceBusyUntilItEnds) {
    // With no clip of its own, the source can be kept busy by nothing but the one-shot.
    auto* s = MakeSource(nullptr);
    s->PlayOneShot(ToneClip("Click", 0.2f));
    EXPECT_TRUE(s->isPlaying());
    // The click lasts 12 frames at 60 per second; two more leave room for the starting frame.
    Frames(14);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSource, PlayOnAwakeAndDisablingStops) {
    auto* s = MakeSource(ToneClip("Music", 2.0f), true);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // a disabled source does not start and says so
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(rv::EventLog::Contains("log", "disabled audio source"));
    // The one event comes from playOnAwake; the refused Play adds none. It is counted before the
    // object is enabled again, since that starts the music anew.
    EXPECT_EQ(rv::EventLog::Count("sound", "Music"), 1);
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSource, DestroyedSourceEndsItsVoice) {
    // Two seconds long, so within the few frames run here the voice can't end by itself.
    auto* s = MakeSource(ToneClip("Crash", 2.0f));
    s->Play();
    Frames(1);
    auto& null = static_cast<rv::NullAudioBackend&>(audio->backend());
    EXPECT_EQ(null.voices().size(), 1u);
    rv::GameObject::Destroy(s->gameObject());
    Frames(2);
    EXPECT_TRUE(null.voices().empty());
}

TEST_F(AudioSource, DistanceGainFollowsTheRolloff) {
    using M = rv::AudioRolloffMode;
    struct Case {
        M mode;
        float min, max, d, gain;
    };
    // Logarithmic gain is 1 up to min, then min / d: 2 / 4 = 0.5. Past max it also fades in a
    // straight line to zero at twice max, so 7.5, halfway from 5 to 10, halves 2 / 7.5. Linear
    // gain falls from 1 at min to 0 at max: (6 - 4) / (6 - 2) = 0.5. The last two cases have min
    // equal to max, where that division would be by zero.
    for (const Case& c :
         {Case{M::Logarithmic, 2, 5, 1, 1}, Case{M::Logarithmic, 2, 5, 4, 0.5f},
          Case{M::Logarithmic, 2, 5, 5, 0.4f}, Case{M::Logarithmic, 2, 5, 7.5f, 2.0f / 7.5f * 0.5f},
          Case{M::Logarithmic, 2, 5, 10, 0}, Case{M::Logarithmic, 2, 5, 100, 0},
          Case{M::Linear, 2, 6, 4, 0.5f}, Case{M::Linear, 2, 6, 6, 0}, Case{M::Linear, 2, 6, 60, 0},
          Case{M::Linear, 3, 3, 4, 0}, Case{M::Logarithmic, 0, 0, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "min " << c.min << " max " << c.max << " d " << c.d);
        EXPECT_NEAR(rv::AudioSource::DistanceGain(c.mode, c.min, c.max, c.d), c.gain, 1e-5);
    }
}

TEST_F(AudioSource, PositionalGainComesFromTheListenerDistance) {
    auto* ears = rv::GameObject::Create("Camera");
    ears->AddComponent<rv::AudioListener>();
    ears->transform()->SetPosition({10, 0, 0});
    auto* s = MakeSource(ToneClip("Engine Sound", 1.0f));
    s->minDistance = 2;
    s->maxDistance = 5;
    // 4 m from the listener, as both share x = 10; the default rolloff then gives 2 / 4 = 0.5.
    s->transform()->SetPosition({10, 0, 4});
    EXPECT_FLOAT_EQ(s->EffectiveGain(), 1.0f);  // 2D: distance does not count
    s->spatialBlend = 1;
    EXPECT_NEAR(s->EffectiveGain(), 0.5f, 1e-5);
    // Halfway between the flat gain of 1 and the positional 0.5, hence 0.75.
    s->spatialBlend = 0.5f;
    EXPECT_NEAR(s->EffectiveGain(), 0.75f, 1e-5);
    s->mute = true;
    EXPECT_EQ(s->EffectiveGain(), 0.0f);
}

TEST_F(AudioSource, MasterVolumeZeroSilencesEveryVoice) {
    auto* s = MakeSource(ToneClip("MainMenuMusic", 4.0f));
    s->loop = true;
    s->Play();
    s->PlayOneShot(ToneClip("Click", 1.0f));
    rv::AudioListener::volume = 0;
    Frames(2);
    auto& null = static_cast<rv::NullAudioBackend&>(audio->backend());
    // Silent voices must stay in the backend, so that raising the volume is enough to hear them
    // again without another Play.
    ASSERT_EQ(null.voices().size(), 2u);
    for (auto& [id, v] : null.voices()) EXPECT_EQ(v.params.gain, 0.0f) << v.clip->name();
    EXPECT_TRUE(s->isPlaying());  // silenced, not stopped
    rv::AudioListener::volume = 1;
    Frames(1);
    for (auto& [id, v] : null.voices()) EXPECT_GT(v.params.gain, 0.0f) << v.clip->name();
}

TEST_F(AudioSource, VoiceCapKeepsTheMostImportantHeard) {
    // The old engine goes before the new one is built, and audio is set again because its system
    // went too. The new system takes a cap of 4 voices.
    engine.reset();
    engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    audio = static_cast<rv::AudioSystem*>(
        engine->AddSystem(std::make_unique<rv::AudioSystem>(std::make_unique<rv::NullAudioBackend>(), 4)));
    std::vector<rv::AudioSource*> quiet;
    for (int i = 0; i < 6; ++i) {
        auto* s = MakeSource(ToneClip("Traffic", 2.0f));
        s->volume = 0.2f;
        s->Play();
        quiet.push_back(s);
    }
    auto* loud = MakeSource(ToneClip("Horn", 2.0f));
    auto* vital = MakeSource(ToneClip("Music", 2.0f));
    // Priority 0 must win a voice although 0.05 is quieter than the traffic's 0.2. Horn wins by
    // loudness at the default priority, which leaves two of the four voices for the six traffic
    // sources.
    vital->priority = 0;
    vital->volume = 0.05f;
    loud->Play();
    vital->Play();
    Frames(2);
    auto& null = static_cast<rv::NullAudioBackend&>(audio->backend());
    EXPECT_EQ(null.voices().size(), 4u);
    EXPECT_EQ(audio->audibleVoices(), 4);
    int horn = 0, music = 0;
    for (auto& [id, v] : null.voices()) {
        horn += v.clip->name() == "Horn";
        music += v.clip->name() == "Music";
    }
    EXPECT_EQ(horn, 1);
    EXPECT_EQ(music, 1);
    for (auto* s : quiet) EXPECT_TRUE(s->isPlaying());  // unheard voices still play on
}
