// The command line that starts one of the game's own programs from a test. On a build for
// another CPU (the phones' arm64, run under qemu-user) the program is started through the
// build's emulator (CMAKE_CROSSCOMPILING_EMULATOR, compiled in as ROADVANE_TEST_EMULATOR;
// the ROADVANE_EMULATOR variable names another); a native build starts the program itself.
#pragma once
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace rvtest {

inline std::string Emulator() {
    if (const char* e = std::getenv("ROADVANE_EMULATOR")) return e;
#ifdef ROADVANE_TEST_EMULATOR
    return ROADVANE_TEST_EMULATOR;
#else
    return "";
#endif
}

inline std::string GameCommand(const std::string& exe) {
    const std::string emulator = Emulator();
    return emulator.empty() ? exe : emulator + " " + exe;
}

// How many times longer a test waits for a started program under an emulator (qemu-user
// runs the game several times slower, more so on a loaded two-core machine); 1 natively.
inline int WaitScale() { return Emulator().empty() ? 1 : 10; }

// The same as the words of an exec (execvp: the emulator is found on the PATH).
inline std::vector<std::string> GameArgv(const std::string& exe) {
    std::vector<std::string> argv;
    std::istringstream words(Emulator());
    for (std::string w; words >> w;) argv.push_back(w);
    argv.push_back(exe);
    return argv;
}

#ifdef ROADVANE_EXE
inline std::string GameCommand() { return GameCommand(ROADVANE_EXE); }
inline std::vector<std::string> GameArgv() { return GameArgv(ROADVANE_EXE); }
#endif

}  // namespace rvtest
