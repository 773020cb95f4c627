// Default routes from the kernel's tables. A route file is a few hundred bytes; reading it
// costs microseconds and never waits on the network.
#include "engine/platform/NetworkProbe.h"

#include <fstream>
#include <sstream>
#include <string>

namespace rv {
namespace {

std::string ReadAll(const char* path) {
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// /proc/net/route: "Iface Destination Gateway Flags ..." with hex fields; a default route has
// destination 00000000, mask 00000000 and the up flag (0x1).
bool Ipv4Default(std::string_view table) {
    std::istringstream in{std::string(table)};
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string iface, dest, gateway, flags, refcnt, use, metric, mask;
        if (!(f >> iface >> dest >> gateway >> flags >> refcnt >> use >> metric >> mask)) continue;
        if (iface == "lo" || dest != "00000000" || mask != "00000000") continue;
        unsigned long fl = 0;
        try {
            fl = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        if (fl & 0x1) return true;
    }
    return false;
}

// /proc/net/ipv6_route: "dest destlen src srclen nexthop metric refcnt use flags iface";
// a default route is ::/0 with the up flag, not on the loopback device (which carries the
// "unreachable" default of every Linux box).
bool Ipv6Default(std::string_view table) {
    std::istringstream in{std::string(table)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string dest, destLen, src, srcLen, next, metric, refcnt, use, flags, iface;
        if (!(f >> dest >> destLen >> src >> srcLen >> next >> metric >> refcnt >> use >> flags >> iface))
            continue;
        if (iface == "lo" || destLen != "00" || dest != std::string(32, '0')) continue;
        unsigned long fl = 0;
        try {
            fl = std::stoul(flags, nullptr, 16);
        } catch (...) {
            continue;
        }
        const bool up = fl & 0x1, reject = fl & 0x0200;
        if (up && !reject) return true;
    }
    return false;
}

}  // namespace

bool NetworkProbe::HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table) {
    return Ipv4Default(ipv4Table) || Ipv6Default(ipv6Table);
}

bool NetworkProbe::HasDefaultRoute() {
    return HasDefaultRoute(ReadAll("/proc/net/route"), ReadAll("/proc/net/ipv6_route"));
}

}  // namespace rv
