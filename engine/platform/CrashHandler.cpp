/*
 * Install does the work that may fail or allocate while the process is still healthy, so OnCrash
 * gets by with an open folder descriptor, a ready stack and string literals. OnCrash truncates one
 * fixed file name, so TakePreviousReport must run before another crash to keep the older report.
 * CrashIfAsked yields a report only after Install has succeeded.
 */
#include "engine/platform/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A compiler without the two macros above may answer through __has_feature; its calls sit in a
// nested #if because a preprocessor lacking it cannot parse them.
#define RV_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define RV_SANITIZED 1
#endif
#endif

namespace rv {
namespace {

constexpr const char* kReport = "crash-report.txt";
constexpr int kSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// Stays -1 until Install succeeds; the handler opens the report relative to it and builds no path.
int gDirFd = -1;                 // the data folder, opened at install
alignas(16) char gStack[65536];  // a stack overflow's handler needs a stack of its own

// write may take only part of the text, so the loop resumes where it stopped; an error or zero
// return drops the rest.
void Put(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n, left -= static_cast<size_t>(n);
    }
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGABRT: return "SIGABRT (abort)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        default: return "a fatal signal";
    }
}

void OnCrash(int sig) {
    const int fd = openat(gDirFd, kReport, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, "roadvane " ROADVANE_VERSION " crashed: ");
        Put(fd, SignalName(sig));
        Put(fd, "\nbacktrace:\n");
        void* frames[64];
        // Writes straight to the descriptor, where backtrace_symbols would call malloc and could
        // deadlock after a crash inside the allocator.
        backtrace_symbols_fd(frames, backtrace(frames, 64), fd);
        close(fd);
    }
    Put(STDERR_FILENO, "roadvane: crashed; a report is in the data folder's crash-report.txt\n");
    // The default action ends the process as the signal would have (SA_RESETHAND put it back).
    raise(sig);
}

}  // namespace

bool CrashHandler::InstalledInThisBuild() {
#ifdef RV_SANITIZED
    return false;
#else
    return true;
#endif
}

bool CrashHandler::Install(const std::string& dataDir) {
    if (!InstalledInThisBuild()) return false;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    const int fd = open(dataDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Warn("crash reports: cannot open '{}': {}", dataDir, std::strerror(errno));
        return false;
    }
    // Reached only once the new folder is open, so a failed second Install keeps the former one in
    // use.
    if (gDirFd >= 0) close(gDirFd);
    gDirFd = fd;
    // backtrace() loads its unwinder on first use, which is not safe inside a handler.
    void* warm[2];
    backtrace(warm, 2);
    stack_t ss{};
    ss.ss_sp = gStack;
    ss.ss_size = sizeof gStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = OnCrash;
    // SA_NODEFER leaves the signal unblocked during OnCrash, so its closing raise acts at once.
    sa.sa_flags = SA_RESETHAND | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
    return true;
}

std::string CrashHandler::TakePreviousReport(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path report = fs::path(dataDir) / kReport;
    if (!fs::is_regular_file(report, ec)) return "";
    // Named after when it was written; a later crash gets a name of its own.
    struct stat st {};
    const long long stamp = stat(report.c_str(), &st) == 0 ? static_cast<long long>(st.st_mtime) : 0;
    fs::path kept = fs::path(dataDir) / ("crash-report-" + std::to_string(stamp) + ".txt");
    // If crash-report-1700000000.txt is taken, n = 2 tries crash-report-1700000000-2.txt, then -3,
    // until a name is free.
    for (int n = 2; fs::exists(kept, ec); ++n)
        kept =
            fs::path(dataDir) / ("crash-report-" + std::to_string(stamp) + "-" + std::to_string(n) + ".txt");
    fs::rename(report, kept, ec);
    // After a failed rename the report keeps its old name, and the next call finds it again.
    if (ec) kept = report;
    Log::Warn("the last run crashed; its report is {}", kept.string());
    return kept.string();
}

void CrashHandler::CrashIfAsked() {
    const char* how = std::getenv("ROADVANE_CRASH_TEST");
    if (!how) return;
    const std::string h = how;
    if (h == "segv") raise(SIGSEGV);
    if (h == "abort") std::abort();
    if (h == "fpe") raise(SIGFPE);
}

}  // namespace rv
