// The post-revive blink: a sine wave on the blink clock decides shown or hidden each frame.
#include "game/driving/GoBLinkerCar.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/GamePrefs.h"
#include "game/driving/DrivingRig.h"

namespace game {

void GoBLinkerCar::OnEnable() {
    Invoke("EndBlink", DisableScriptTime);
    // Read once per enable, so a camera change mid-blink does not switch which parts flash.
    camStatus = DrivingRig::ZombieMode() ? 1 : GamePrefs::CameraStatus();
}

void GoBLinkerCar::Update() {
    // At 20 rad/s a full wave takes about 0.31 s, so 3 s gives nearly ten flashes.
    timecounter += rv::Time::DeltaTime() * modulationMul;
    ShowCar(std::sin(timecounter) > 0);
}

void GoBLinkerCar::EndBlink() {
    SetEnabled(false);
    // The last sine value may have left the car hidden.
    ShowCar(true);
}

// A pending call left over from an early disable could cut the next blink short.
void GoBLinkerCar::OnDisable() { CancelInvoke("EndBlink"); }

void GoBLinkerCar::ShowCar(bool on) { DrivingRig::ShowCarParts(camStatus, on); }

const rv::MethodTable& GoBLinkerCar::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(), {RV_METHOD(GoBLinkerCar, EndBlink)});
    return table;
}

}  // namespace game
