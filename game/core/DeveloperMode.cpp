/*
 * Keeps one process-wide flag, seeded by the build type and then changed through Set; it is
 * atomic, so threads can read and write it without a lock.
 */
#include "game/core/DeveloperMode.h"

#include <algorithm>
#include <atomic>

namespace game {

namespace {
#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif
std::atomic<bool> g_enabled{kDebugBuild};
}  // namespace

bool DeveloperMode::enabled() { return g_enabled.load(); }
void DeveloperMode::Set(bool on) { g_enabled.store(on); }

void DeveloperMode::ApplyCommandLine(const std::vector<std::string>& switches) {
    // Only ever turns the flag on; without the switch the current value stays.
    if (std::find(switches.begin(), switches.end(), "--developer") != switches.end()) Set(true);
}

}  // namespace game
