// Every tuning file the game reads, in one list: `roadvane --help tuning` prints each one's
// path and keys from it, and a new tuning file is added here.
#pragma once
#include <vector>

namespace rv {
class TuningFileBase;
}

namespace app {

class TuningRegistry {
public:
    static const std::vector<const rv::TuningFileBase*>& All();
};

}  // namespace app
