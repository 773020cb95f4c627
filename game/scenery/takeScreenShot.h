// Developer screenshot keys: G saves the screen, H saves it at five times the resolution.
// Files go to the game's data folder, named from the product name, the resolution and a
// counter kept under the setting "number".
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class takeScreenShot : public rv::Behaviour {
public:
    std::string lastResolution;  // "1280X720" of the last capture

    void Update() override;
    // Captures now; high = five times the resolution. Returns the file name used.
    std::string Capture(bool high);
    static std::string FileName(const std::string& product, bool high, int width, int height, int counter);
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "takeScreenShot"; }
};

}  // namespace game
