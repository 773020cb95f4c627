// Vibration through the platform pump's open gamepads; phones' vibrators are not wired.
#include "engine/platform/Vibration.h"

#include "engine/core/Engine.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/PlatformSystem.h"

namespace rv {

void Vibration::Vibrate(int milliseconds) {
    Engine* e = Engine::Current();
    if (!e) return;
    if (auto* p = e->GetSystem<PlatformSystem>(); p && p->hasVideo()) p->input().Rumble(milliseconds);
}

}  // namespace rv
