#include "game/content/sound/GameSounds.h"

#include <chrono>
#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "game/content/sound/MusicLoops.h"
#include "game/content/sound/SoundEffects.h"

namespace game {
namespace {

// Effects at the phones' native rate; the music too, so cymbals keep their air.
constexpr int kRate = 44100;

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

std::map<std::string, std::shared_ptr<rv::AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<rv::AudioClip>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<rv::AudioClip> GameSounds::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto entry = Table().find(name);
    if (entry == Table().end()) {
        rv::Log::Warn("There is no game sound named '{}'", name);
        return nullptr;
    }
    auto clip = entry->second.make();
    cache[name] = clip;
    return clip;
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
    for (auto& n : Names()) Get(n);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void GameSounds::Clear() { Cache().clear(); }

}  // namespace game
