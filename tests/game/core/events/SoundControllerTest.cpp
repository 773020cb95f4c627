// The sound player: effects and loops by contained name, the "Sounds" and "BG" switches,
// and the pool of one-shot sources.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/core/events/SoundController.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// Raises requests on the static event hub and checks how a SoundController answers them, by
// looking at its sources and at the logged sounds. The scene gives it five named effects, one of
// them without a clip, a source of its own, and two child objects whose sources serve as loops.
// Clips are constant-valued samples at 8000 per second, so one second is 8000 samples and no asset
// files are needed. Settings that a test depends on from the start are stored before Load.
std::shared_ptr<rv::AudioClip> Tone(const std::string& name, float seconds = 1.0f) {
    return rv::AudioClip::Create(name, std::vector<float>(static_cast<size_t>(8000 * seconds), 0.1f), 1,
                                 8000);
}

// Extends the base set-up by registering the scene only; sc and own stay null until a test calls
// Load.
class SoundControllerTest : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Register("Menu", [this] {
            rv::GameObject* g = rv::GameObject::Create("SoundController");
            own = g->AddComponent<rv::AudioSource>();  // on the player itself: never a loop
            own->playOnAwake = false;
            sc = g->AddComponent<SoundController>();
            // "Click" is contained in "Click2" but not the other way round, which lets one pair of
            // entries show both directions of the name match.
            sc->SingleShotSounds = {{"Click", Tone("Click"), 0.5f},
                                    {"Click2", Tone("Click2"), 0.7f},
                                    {"Crash", Tone("Crash"), 0.9f},
                                    {"CoinIncrement", Tone("CoinIncrement"), 0.3f},
                                    {"Horn", nullptr, 0.5f}};
            for (const char* n : {"MainMenuMusic", "GamePlayBgMusic"}) {
                auto* src = rv::GameObject::Create(n, g->transform())->AddComponent<rv::AudioSource>();
                src->clip = Tone(n, 5);
                src->playOnAwake = false;
                // Looping is left off here so that a loop flag found set later can only come from
                // the player.
                src->loop = false;
            }
        });
    }
    // Finds a loop by the name of its object, not of its clip. It returns null when nothing
    // matches, and the tests dereference the result directly, so the name must be one built above.
    rv::AudioSource* Loop(const std::string& name) {
        for (rv::AudioSource* s : sc->loopSounds)
            if (s->gameObject()->name() == name) return s;
        return nullptr;
    }
    SoundController* sc = nullptr;
    rv::AudioSource* own = nullptr;
};

// One frame after loading, the player has taken the two child sources as loops, switched looping
// on and disabled them. The source on its own object is left out, and the six one-shot sources are
// kept in a separate list.
TEST_F(SoundControllerTest, FindsItsLoopsAmongChildrenAndAddsSixOneShotSources) {
    Load("Menu");
    ASSERT_EQ(sc->loopSounds.size(), 2u);
    for (rv::AudioSource* s : sc->loopSounds) {
        EXPECT_NE(s, own);
        EXPECT_TRUE(s->loop);
        EXPECT_FALSE(s->enabled());
    }
    EXPECT_EQ(sc->audioSources.size(), 6u);
    EXPECT_EQ(SoundController::Instance(), sc);
}

TEST_F(SoundControllerTest, ARequestPlaysEveryEntryWhoseNameContainsIt) {
    Load("Menu");
    NoxEvents::PlaySingleShotSound.Raise("Click");
    EXPECT_EQ(Sounds("Click"), 1);
    EXPECT_EQ(Sounds("Click2"), 1);  // containment
    // Each on its own free source, at its entry's volume.
    EXPECT_FLOAT_EQ(sc->audioSources[0]->volume, 0.5f);
    EXPECT_FLOAT_EQ(sc->audioSources[1]->volume, 0.7f);
    // The longer name matches one entry only, so the count for "Click" stays at 1 while "Click2"
    // goes from 1 to 2.
    NoxEvents::PlaySingleShotSound.Raise("Click2");
    EXPECT_EQ(Sounds("Click"), 1);
    EXPECT_EQ(Sounds("Click2"), 2);
    // An entry without a clip says so and plays nothing.
    NoxEvents::PlaySingleShotSound.Raise("Horn");
    EXPECT_TRUE(rv::EventLog::Contains("log", "Audio clip was not attached to clipNamed : Horn"));
}

TEST_F(SoundControllerTest, SevenOverlappingEffectsOnSixSourcesInterruptNothing) {
    Load("Menu");
    // No frame runs between the requests and each clip lasts a second, so all six sources are
    // still busy when the seventh request comes.
    for (int i = 0; i < 6; ++i) NoxEvents::PlaySingleShotSound.Raise("Crash");
    for (rv::AudioSource* s : sc->audioSources) EXPECT_TRUE(s->isPlaying());
    // Moves the volume away from the entry's 0.9, so that the check below can tell whether the
    // extra effect rewrote it.
    sc->audioSources[0]->volume = 0.25f;
    NoxEvents::PlaySingleShotSound.Raise("Crash");
    EXPECT_EQ(Sounds("Crash"), 7);
    EXPECT_EQ(sc->audioSources[0]->Voices().size(), 2u);  // alongside, not instead
    EXPECT_FLOAT_EQ(sc->audioSources[0]->volume, 0.25f);  // at its current volume
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(sc->audioSources[i]->Voices().size(), 1u) << i;
}

// Both requests land on the last source as two voices at the entry's 0.3, although the first
// source is idle and would be the one picked for an ordinary effect.
TEST_F(SoundControllerTest, CoinSoundsShareTheLastSource) {
    Load("Menu");
    NoxEvents::PlaySingleShotSound.Raise("CoinIncrement");
    NoxEvents::PlaySingleShotSound.Raise("CoinIncrement");
    EXPECT_EQ(sc->audioSources.back()->Voices().size(), 2u);
    EXPECT_FLOAT_EQ(sc->audioSources.back()->volume, 0.3f);
    EXPECT_FALSE(sc->audioSources.front()->isPlaying());
}

TEST_F(SoundControllerTest, SoundsOffSilencesEffectsWhileLoopsStillFollowBG) {
    // The stored switches are inverted: 1 means off. "BG" has not been stored at this point, and
    // the loop below still plays, so a missing value counts as on.
    rv::Settings::SetInt(GameKeys::Sounds, 1);
    Load("Menu");
    NoxEvents::PlaySingleShotSound.Raise("Click");
    EXPECT_EQ(Sounds("Click"), 0);
    NoxEvents::PlayLoopSound.Raise("MainMenuMusic");
    EXPECT_TRUE(Loop("MainMenuMusic")->isPlaying());
    EXPECT_FALSE(Loop("GamePlayBgMusic")->isPlaying());
    // Stopping ignores "BG"; starting needs it at 0.
    rv::Settings::SetInt(GameKeys::BG, 1);
    NoxEvents::StopLoopSound.Raise("MainMenuMusic");
    EXPECT_FALSE(Loop("MainMenuMusic")->isPlaying());
    // Stopping also disables the source, which returns it to the state it had after loading.
    EXPECT_FALSE(Loop("MainMenuMusic")->enabled());
    NoxEvents::PlayLoopSound.Raise("Music");  // contained in both names, but music is off
    EXPECT_FALSE(Loop("MainMenuMusic")->isPlaying());
    rv::Settings::SetInt(GameKeys::BG, 0);
    NoxEvents::PlayLoopSound.Raise("Music");
    EXPECT_TRUE(Loop("MainMenuMusic")->isPlaying());
    EXPECT_TRUE(Loop("GamePlayBgMusic")->isPlaying());
}

// Muting works on the static listener volume, 0 or 1, and not on single sources. Once the
// component is disabled, neither an effect nor a mute request reaches it, so the volume stays at
// the 1 set just before.
TEST_F(SoundControllerTest, MuteAndPlaySetTheMasterVolumeAndADisabledPlayerHearsNothing) {
    Load("Menu");
    NoxEvents::MuteSound.Raise("");
    EXPECT_EQ(rv::AudioListener::volume, 0);
    NoxEvents::playSound.Raise("");
    EXPECT_EQ(rv::AudioListener::volume, 1);
    sc->SetEnabled(false);
    NoxEvents::PlaySingleShotSound.Raise("Crash");
    NoxEvents::MuteSound.Raise("");
    EXPECT_EQ(Sounds("Crash"), 0);
    EXPECT_EQ(rv::AudioListener::volume, 1);
}

TEST_F(SoundControllerTest, PlaysTheGamesGeneratedClipsByName) {
    Load("Menu");
    // Replaces the need for the hand-made entries: "Tunning" is not among those built by the
    // fixture, so it can only be found after this call.
    sc->UseGameSounds();
    NoxEvents::PlaySingleShotSound.Raise("Tunning");
    EXPECT_EQ(Sounds("Tunning"), 1);
    for (const SoundsAndName& e : sc->SingleShotSounds) EXPECT_TRUE(e.clip) << e.name;
}

}  // namespace
