// A cheap, non-blocking answer to "is there a network?": a default route in the kernel's
// routing tables. No packet is sent.
#pragma once
#include <string_view>

namespace rv {

class NetworkProbe {
public:
    // Contents of /proc/net/route and /proc/net/ipv6_route; true with a usable default
    // route (up, not via the loopback device).
    static bool HasDefaultRoute(std::string_view ipv4Table, std::string_view ipv6Table);
    static bool HasDefaultRoute();  // reads the system's tables
};

}  // namespace rv
