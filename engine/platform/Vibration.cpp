// Vibration through the platform pump's gamepads and SDL's haptic device 0 (on a phone the
// vibrator). The haptic device is opened on the first buzz, not at start: most runs never
// ask for one. A device that fails to open is not asked again this run.
#include "engine/platform/Vibration.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformSystem.h"

namespace rv {
namespace {

struct Haptic {
    SDL_Haptic* device = nullptr;
    bool tried = false;  // opened, or failed to, since the last Close
    bool ownsSubsystem = false;
    bool told = false;  // the one log line about having no vibrator
};
Haptic& H() {
    static Haptic h;
    return h;
}

void TellOnce(const char* why) {
    if (H().told) return;
    H().told = true;
    Log::Info("Vibration: no vibrator to use ({}); buzzes are skipped", why);
}

SDL_Haptic* OpenHaptic() {
    Haptic& h = H();
    if (h.tried) return h.device;
    h.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        TellOnce(SDL_GetError());
        return nullptr;
    }
    h.ownsSubsystem = true;
    if (SDL_NumHaptics() < 1) {
        TellOnce("none found");
        return nullptr;
    }
    SDL_Haptic* d = SDL_HapticOpen(0);
    if (!d) {
        TellOnce(SDL_GetError());
        return nullptr;
    }
    if (SDL_HapticRumbleSupported(d) != SDL_TRUE || SDL_HapticRumbleInit(d) != 0) {
        TellOnce("the haptic device cannot rumble");
        SDL_HapticClose(d);
        return nullptr;
    }
    h.device = d;
    return d;
}

bool BuzzHaptic(int ms) {
    SDL_Haptic* d = OpenHaptic();
    if (!d) return false;
    if (SDL_HapticRumblePlay(d, 1.0f, static_cast<Uint32>(ms)) == 0) return true;
    // Gone (unplugged): closed, and tried again on the next buzz.
    Log::Info("Vibration: the haptic device stopped answering ({})", SDL_GetError());
    SDL_HapticClose(d);
    H().device = nullptr;
    H().tried = false;
    return false;
}

}  // namespace

bool Vibration::Vibrate(int milliseconds) {
    const int ms = std::clamp(milliseconds, 0, 5000);
    if (ms == 0) return false;
    Engine* e = Engine::Current();
    if (!e) return false;
    // SDL's devices are the platform pump's: a headless run has no pump and buzzes nothing.
    auto* p = e->GetSystem<PlatformSystem>();
    if (!p || !p->hasVideo()) return false;
    // The phone is the thing in the player's hands; on a desktop it is the pad.
    if (Application::isMobilePlatform()) return BuzzHaptic(ms) || p->input().Rumble(ms) > 0;
    return p->input().Rumble(ms) > 0 || BuzzHaptic(ms);
}

void Vibration::Close() {
    Haptic& h = H();
    if (h.device) SDL_HapticClose(h.device);
    if (h.ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    const bool told = h.told;
    h = Haptic{};
    h.told = told;  // one line per run, however often the pump comes and goes
}

}  // namespace rv
