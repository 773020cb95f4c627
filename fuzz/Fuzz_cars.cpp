// Fuzzes a data loader's parser: any bytes must give a value or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "kits/vehicle/CarTuningCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rv::Log::SetQuiet(true);
    rv::vehicle::CarTuningCatalog out;
    std::string error;
    const bool ok = rv::vehicle::CarTuningCatalog::Parse(
        std::string(reinterpret_cast<const char*>(data), size), out, error);
    if (!ok && error.empty()) __builtin_trap();  // a rejection always says why
    return 0;
}
