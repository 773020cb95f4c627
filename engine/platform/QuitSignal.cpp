// The stop signals' handlers: async-signal-safe, a flag and nothing else.
#include "engine/platform/QuitSignal.h"

#include <signal.h>

#include <atomic>

namespace rv {
namespace {
std::atomic<int> gReceived{0};
bool gInstalled = false;
static_assert(std::atomic<int>::is_always_lock_free);

void OnSignal(int sig) {
    int none = 0;
    gReceived.compare_exchange_strong(none, sig);
}
}  // namespace

void QuitSignal::Install() {
    if (gInstalled) return;
    gInstalled = true;
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;  // the second signal takes its default course
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int QuitSignal::Received() { return gReceived.load(); }

void QuitSignal::Reset() { gReceived.store(0); }

}  // namespace rv
