// Fuzzes the scenario script parser: any bytes must give steps or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "main/ScenarioScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<app::ScenarioStep> steps;
    std::string error;
    const bool ok =
        app::ScenarioScript::Parse(std::string(reinterpret_cast<const char*>(data), size), steps, error);
    if (!ok && error.empty()) __builtin_trap();  // a rejection always says why
    return 0;
}
