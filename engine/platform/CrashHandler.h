// A crash leaves a report: on SIGSEGV, SIGABRT, SIGBUS, SIGFPE or SIGILL the handler writes
// the signal and a backtrace to crash-report.txt in the data folder, then lets the signal's
// default action end the process (a core dump where the system keeps them). The next start
// names the report once (a log line) and keeps it as crash-report-<time>.txt. The handler only
// uses async-signal-safe calls on a folder and stack made ready at install. Builds with a
// sanitizer keep the sanitizer's own handlers and install nothing.
#pragma once
#include <string>

namespace rv {

class CrashHandler {
public:
    // Installs the handlers for reports in `dataDir` (made if missing). False when nothing was
    // installed (a sanitizer build, or the folder cannot be opened: logged).
    static bool Install(const std::string& dataDir);
    // The report an earlier run left in `dataDir`: renamed to crash-report-<time>.txt, logged,
    // and its new path returned; "" when there is none.
    static std::string TakePreviousReport(const std::string& dataDir);
    // ROADVANE_CRASH_TEST=segv|abort|fpe: crash now (the crash report's own test).
    static void CrashIfAsked();
    static bool InstalledInThisBuild();  // false in sanitizer builds
};

}  // namespace rv
