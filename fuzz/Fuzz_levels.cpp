// Fuzzes the parking level database's loader: any bytes give a database, never a crash, and
// every level it keeps passes the level rules (a bad one is skipped, not half-kept).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/modes/parking/LevelDatabase.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rv::Log::SetQuiet(true);
    const LevelDatabase db = LevelDatabase::FromText(std::string(reinterpret_cast<const char*>(data), size));
    for (const Level& level : db.levels)
        if (LevelDatabase::Check(level)) __builtin_trap();
    return 0;
}
