// The traffic side's keys of the runner's dump "game" section: "gameStarted", "reviveChances",
// "speedKmh", "player" ({"path","name","position"} or null) and "traffic" (every pooled car:
// {"name","active","position","immobilized"}, one-way pool first, in pool order).
#pragma once
#include <nlohmann/json.hpp>

namespace game {

nlohmann::json TrafficDumpSection();

}  // namespace game
