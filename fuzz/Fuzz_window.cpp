// Fuzzes the window state's parser: any bytes give a window within the size bounds, never a
// crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/WindowState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rv::Log::SetQuiet(true);
    std::string error;
    const rv::WindowState s =
        rv::WindowState::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    using W = rv::WindowState;
    if (s.width < W::kMinSide || s.width > W::kMaxSide || s.height < W::kMinSide || s.height > W::kMaxSide)
        __builtin_trap();  // a hand-edited file never opens a useless window
    return 0;
}
