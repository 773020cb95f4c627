// Menu cards are buttons named by a prefix and their decimal index ("CarCard2",
// "ModeCard5", "LocationCard1"), so scripts and bug reports can name each one.
#pragma once
#include <string>

namespace game {

class MenuCardName {
public:
    static std::string Of(const char* prefix, int index) { return prefix + std::to_string(index); }
    // The index of a card name with `prefix`, or -1 when `name` is no such card.
    static int IndexOf(const std::string& name, const char* prefix) {
        const std::string p = prefix;
        if (name.size() <= p.size() || name.size() > p.size() + 4 || name.compare(0, p.size(), p) != 0)
            return -1;
        int n = 0;
        for (size_t i = p.size(); i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return -1;
            n = n * 10 + (name[i] - '0');
        }
        return n;
    }
};

}  // namespace game
