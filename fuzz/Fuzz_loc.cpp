// Fuzzes a vocabulary's parser: any bytes give a vocabulary or a refusal, never a crash, and
// a refused text adds no word.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "kits/localization/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rv::Log::SetQuiet(true);
    rv::loc::Localization::Vocabulary out;
    const bool ok =
        rv::loc::Localization::Parse(std::string(reinterpret_cast<const char*>(data), size), out, "fuzz");
    if (!ok && !out.empty()) __builtin_trap();
    return 0;
}
