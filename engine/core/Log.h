// Log lines of the game and engine: written to stderr and recorded in the event log,
// so a headless run's dump shows what the game said.
#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace rv {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warn(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }
    // Tests silence stderr; lines are still recorded.
    static void SetQuiet(bool quiet);
};

}  // namespace rv
