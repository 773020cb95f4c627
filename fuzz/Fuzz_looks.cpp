// Fuzzes a data loader's parser: any bytes must give a value or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/catalog/LocationLooks.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rv::Log::SetQuiet(true);
    LocationLooks::Looks out = LocationLooks::BuiltIns();
    std::string error;
    std::vector<std::string> problems;
    const bool ok =
        LocationLooks::Parse(std::string(reinterpret_cast<const char*>(data), size), out, error, problems);
    if (!ok && error.empty()) __builtin_trap();  // a rejection always says why
    if (out.empty() || out.size() > static_cast<size_t>(LocationLooks::kMaxLocations)) __builtin_trap();
    return 0;
}
