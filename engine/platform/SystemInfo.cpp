// Device facts from SDL's queries (no subsystem needs starting) and the Linux system files.
#include "engine/platform/SystemInfo.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>

namespace rv {
namespace {
// The function-local static is built on first use and returned by reference, so the setter and
// systemMemorySize() share one value.
std::optional<int>& MemoryOverride() {
    static std::optional<int> mb;
    return mb;
}
// A file that is missing or cannot be opened gives an empty string, which deviceModel() turns into
// "PC".
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}
}  // namespace

int SystemInfo::systemMemorySize() {
    // The optional is tested, not the number in it, so an override of 0 still counts.
    if (MemoryOverride()) return *MemoryOverride();
    return SDL_GetSystemRAM();
}
void SystemInfo::SetSystemMemorySizeOverride(std::optional<int> mb) { MemoryOverride() = mb; }

std::string SystemInfo::deviceModel() {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    return product.empty() ? "PC" : product;
}
std::string SystemInfo::deviceName() {
    char buf[256] = {};
    // One byte less than the buffer is offered, so the zero fill still ends a name that was cut
    // short.
    if (gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return "unknown";
    return buf;
}
std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return SDL_GetPlatform();
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}
int SystemInfo::processorCount() { return SDL_GetCPUCount(); }

}  // namespace rv
