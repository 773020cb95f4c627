// Desktop: no display scaler; the renderer draws the smaller picture and stretches it.
#include "engine/platform/SurfaceScale.h"

namespace rv {

bool SurfaceScale::Apply(void* /*sdlWindow*/, float /*scale*/, glm::ivec2& /*pixels*/) { return false; }

}  // namespace rv
