// What the settings store's source files share: the type codes stored with each row, the
// injected fault and quiet-exit switches, the log helpers and the lock waits. Private to
// SettingsStore*.cpp.
#pragma once
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"

namespace rv::store_detail {
// Type codes stored with each row.
constexpr int kInt = 0, kFloat = 1, kString = 2;

inline StoreFault gFault = StoreFault::None;
// Set during the last flush at process exit, when the log may already be torn down.
inline bool gSilent = false;

template <class... A>
inline void Say(fmt::format_string<A...> f, A&&... a) {
    if (!gSilent) Log::Warn(f, std::forward<A>(a)...);
}

template <class... A>
inline void Note(fmt::format_string<A...> f, A&&... a) {
    if (!gSilent) Log::Info(f, std::forward<A>(a)...);
}

// The SQLite result an injected fault stands for (SQLITE_OK when none is injected).
inline int FaultCode() {
    switch (gFault) {
        case StoreFault::DiskFull: return SQLITE_FULL;
        case StoreFault::ReadOnly: return SQLITE_READONLY;
        case StoreFault::Busy: return SQLITE_BUSY;
        case StoreFault::None: break;
    }
    return SQLITE_OK;
}

inline bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
inline bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

inline int32_t Saturate(long long v) {
    return static_cast<int32_t>(
        std::clamp<long long>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// How long a write waits for another process's lock: a frame must not stall on it. Past
// that the write is kept and retried on later frames.
constexpr int kWriteWaitMs = 5;
// Opening waits longer (each of its attempts), and so does the last flush of a run.
constexpr int kOpenWaitMs = 100, kExitWaitMs = 2000;
constexpr auto kBusyRetry = std::chrono::milliseconds(100), kFailRetry = std::chrono::milliseconds(1000);

}  // namespace rv::store_detail
