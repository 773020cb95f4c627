// Whether developer tools are live in this process: the coin counter's keys that erase the
// settings store (Q) or add 100000 coins (P). Off for players; on with the command line's
// "--developer" or in a debug build (a build without NDEBUG).
#pragma once
#include <string>
#include <vector>

namespace game {

class DeveloperMode {
public:
    static bool enabled();
    static void Set(bool on);
    // Turns it on when the switches handed down from the command line hold "--developer".
    static void ApplyCommandLine(const std::vector<std::string>& switches);
};

}  // namespace game
