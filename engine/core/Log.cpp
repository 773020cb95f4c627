/*
 * Sends each line to stderr with a prefix for its level, unless silenced, and to the event log
 * without one.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/EventLog.h"

namespace rv {
namespace {
bool gQuiet = false;
}

void Log::SetQuiet(bool quiet) { gQuiet = quiet; }

void Log::Write(LogLevel level, std::string_view text) {
    if (!gQuiet) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // The length is passed along because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    EventLog::Record("log", std::string(text));
}

}  // namespace rv
