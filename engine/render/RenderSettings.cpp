// The scene-wide look, one instance per process, reset when a render system starts.
#include "engine/render/RenderSettings.h"

namespace rv {

RenderSettings& RenderSettings::Get() {
    static RenderSettings settings;
    return settings;
}

void RenderSettings::Reset() { Get() = RenderSettings{}; }

}  // namespace rv
