// The command line that starts one of the game's own programs from a test. On a build for
// another CPU (the phones' arm64, run under qemu-user) the program is started through the
// build's emulator (CMAKE_CROSSCOMPILING_EMULATOR, compiled in as ROADVANE_TEST_EMULATOR;
// the ROADVANE_EMULATOR variable names another); a native build starts the program itself.
#pragma once
#include <cstdlib>
#include <string>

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

#ifdef ROADVANE_EXE
inline std::string GameCommand() { return GameCommand(ROADVANE_EXE); }
#endif

}  // namespace rvtest
