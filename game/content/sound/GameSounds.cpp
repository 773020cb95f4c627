#include "game/content/sound/GameSounds.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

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

// The background fill: which sounds it still may make, is making, or are taken care of.
// The worker never logs (the log is the main thread's); a file it cannot write is left for
// the main thread's Get, which says so.
struct Fill {
    enum class State { Pending, Working, Done };
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::string, State> state;
    std::thread worker;
};

Fill& TheFill() {
    static Fill fill;
    return fill;
}

// Called by Get on the main thread: waits while the worker makes `name`, then takes it over.
void ClaimFromWorker(const std::string& name) {
    Fill& f = TheFill();
    std::unique_lock lock(f.mutex);
    auto it = f.state.find(name);
    if (it == f.state.end()) return;
    f.changed.wait(lock, [&] { return it->second != Fill::State::Working; });
    it->second = Fill::State::Done;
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
    ClaimFromWorker(name);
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

void GameSounds::FillCacheInBackground() {
    Fill& f = TheFill();
    if (Dir().empty() || f.worker.joinable()) return;
    {
        std::lock_guard lock(f.mutex);
        f.state.clear();
        for (const auto& [name, entry] : Table()) f.state[name] = Fill::State::Pending;
    }
    // Paths and keys are worked out here: the worker touches no state of the main thread's.
    std::vector<std::pair<std::string, std::string>> jobs;  // name, file
    for (const auto& [name, entry] : Table()) jobs.emplace_back(name, CachePath(name));
    f.worker = std::thread([jobs = std::move(jobs)] {
        Fill& fill = TheFill();
        for (const auto& [name, path] : jobs) {
            {
                std::lock_guard lock(fill.mutex);
                auto& st = fill.state[name];
                if (st != Fill::State::Pending) continue;
                st = Fill::State::Working;
            }
            rv::ClipFile::Shape shape;
            bool ok = rv::ClipFile::Peek(path, CacheKey(name), kRate, shape);
            if (!ok) ok = rv::ClipFile::Save(*Table().at(name).make(), path, CacheKey(name));
            {
                std::lock_guard lock(fill.mutex);
                fill.state[name] = Fill::State::Done;
            }
            fill.changed.notify_all();
            if (!ok) break;  // the folder takes no files: the main thread finds out and says so
        }
        std::lock_guard lock(fill.mutex);
        for (auto& [name, st] : fill.state)
            if (st == Fill::State::Pending) st = Fill::State::Done;
    });
}

void GameSounds::FinishBackground() {
    Fill& f = TheFill();
    if (f.worker.joinable()) f.worker.join();
    std::lock_guard lock(f.mutex);
    f.state.clear();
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
