#include "game/content/sound/GameSounds.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include "engine/audio/ClipFile.h"
#include "engine/core/Log.h"
#include "game/content/sound/MusicLoops.h"
#include "game/content/sound/SoundEffects.h"

namespace game {
namespace {

// Effects at the phones' native rate; the music too, so cymbals keep their air.
constexpr int kRate = 44100;

// A hash of the sources that make the sounds, set by the build (game/content/Sources.cmake):
// any change to a recipe makes every cached file stale.
#ifndef ROADVANE_SOUND_RECIPE
#define ROADVANE_SOUND_RECIPE 0ull
#endif
constexpr uint64_t kRecipe = ROADVANE_SOUND_RECIPE;

struct Entry {
    std::function<std::shared_ptr<rv::AudioClip>()> make;
    bool loop = false;
};

const std::map<std::string, Entry>& Table() {
    using S = SoundEffects;
    static const std::map<std::string, Entry> table = {
        {"Click", {[] { return S::Click(kRate); }}},
        {"Scroll", {[] { return S::Scroll(kRate); }}},
        {"Tunning", {[] { return S::Tunning(kRate); }}},
        {"Crash", {[] { return S::Crash(kRate); }}},
        {"EngineStart", {[] { return S::EngineStart(kRate); }}},
        {"Horn", {[] { return S::Horn(kRate, 0.55f, "Horn"); }}},
        {"ShortHorn", {[] { return S::Horn(kRate, 0.16f, "ShortHorn"); }}},
        {"CoinIncrement", {[] { return S::CoinIncrement(kRate); }}},
        {"Coin", {[] { return S::Coin(kRate); }}},
        {"NearMiss", {[] { return S::NearMiss(kRate); }}},
        {"Death", {[] { return S::Death(kRate); }}},
        {"Skid", {[] { return S::Skid(kRate); }, true}},
        {"EngineLoop", {[] { return S::EngineLoop(kRate); }, true}},
        {"Rain", {[] { return S::Rain(kRate); }, true}},
        {"DownloadReward", {[] { return S::DownloadReward(kRate); }}},
        {"ParkingFinish", {[] { return S::ParkingFinish(kRate); }}},
        {"ObstacleHit", {[] { return S::ObstacleHit(kRate); }}},
        {"DrivingAway", {[] { return S::DrivingAway(kRate); }}},
        {"GearShift", {[] { return S::GearShift(kRate); }}},
        {"MainMenuMusic", {[] { return MusicLoops::MainMenu(kRate); }, true}},
        {"GamePlayBgMusic", {[] { return MusicLoops::GamePlay(kRate); }, true}},
    };
    return table;
}

// Held weakly: a clip lives as long as a scene uses it.
std::map<std::string, std::weak_ptr<rv::AudioClip>>& Cache() {
    static std::map<std::string, std::weak_ptr<rv::AudioClip>> cache;
    return cache;
}

std::string& Dir() {
    static std::string dir;
    return dir;
}

}  // namespace

namespace {

// A clip whose samples stay in its cache file until they are asked for. The file is checked
// whole (checksum) at that moment; if it no longer passes, the sound is made again.
std::shared_ptr<rv::AudioClip> FromCache(const std::string& name, const rv::ClipFile::Shape& shape) {
    const std::string path = GameSounds::CachePath(name);
    return rv::AudioClip::CreateLazy(name, shape.channels, kRate, shape.frames, [name, path, shape] {
        std::vector<int16_t> pcm;
        rv::ClipFile::Shape got;
        std::string why;
        if (rv::ClipFile::LoadSamples(path, GameSounds::CacheKey(name), kRate, got, pcm, &why) &&
            got.channels == shape.channels && got.frames == shape.frames)
            return pcm;
        if (why.empty()) why = "its shape changed";
        rv::Log::Info("Sound cache of '{}' not used ({}); making it again", name, why);
        auto made = Table().at(name).make();
        rv::ClipFile::Save(*made, path, GameSounds::CacheKey(name));
        return made->pcm();
    });
}

}  // namespace

std::shared_ptr<rv::AudioClip> GameSounds::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto entry = Table().find(name);
    if (entry == Table().end()) {
        rv::Log::Warn("There is no game sound named '{}'", name);
        return nullptr;
    }
    std::shared_ptr<rv::AudioClip> clip;
    if (!Dir().empty()) {
        // Only the header is read now: a sound that is never played is never read.
        rv::ClipFile::Shape shape;
        std::string why;
        if (rv::ClipFile::Peek(CachePath(name), CacheKey(name), kRate, shape, &why))
            clip = FromCache(name, shape);
        else if (why != "missing")
            rv::Log::Info("Sound cache of '{}' not used ({}); making it again", name, why);
    }
    if (!clip) {
        clip = entry->second.make();
        std::string why;
        if (!Dir().empty()) {
            if (rv::ClipFile::Save(*clip, CachePath(name), CacheKey(name), &why)) {
                // The file holds the samples now: they are read back when the sound plays.
                clip = FromCache(name, {clip->channels(), clip->samples()});
            } else {
                // One line, and no more tries this run: the folder will not take the others either.
                rv::Log::Info("Sounds are not cached on disk this run: {}", why);
                Dir().clear();
            }
        }
    }
    cache[name] = clip;
    return clip;
}

void GameSounds::SetCacheDir(const std::string& dir) { Dir() = dir; }
const std::string& GameSounds::CacheDir() { return Dir(); }

std::string GameSounds::CachePath(const std::string& name) {
    return (std::filesystem::path(Dir()) / (name + ".clip")).string();
}

uint64_t GameSounds::CacheKey(const std::string& name) {
    // The recipe of the whole table, the rate and the sound's own name.
    const uint64_t base = rv::ClipFile::Hash(&kRecipe, sizeof kRecipe) ^ static_cast<uint64_t>(kRate);
    return rv::ClipFile::Hash(name.data(), name.size(), base);
}

bool GameSounds::Has(const std::string& name) { return Table().count(name) > 0; }

const std::vector<std::string>& GameSounds::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [k, v] : Table()) n.push_back(k);
        return n;
    }();
    return names;
}

bool GameSounds::IsLoop(const std::string& name) {
    auto it = Table().find(name);
    return it != Table().end() && it->second.loop;
}

double GameSounds::GenerateAll() {
    const auto t0 = std::chrono::steady_clock::now();
    std::vector<std::shared_ptr<rv::AudioClip>> held;  // so none is let go before the next is made
    for (auto& n : Names()) held.push_back(Get(n));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void GameSounds::Clear() { Cache().clear(); }

}  // namespace game
