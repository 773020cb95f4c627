// The game's crash handling inside the player's vehicle: installed as the vehicle kit's
// "DisableController" hook, it detaches the cockpit rig, hands the view to the fail camera
// and either ends the run or, with a revive chance left on the phone screen, opens the
// revive offer a second later. It also holds the revive respawn of the car.
#pragma once

namespace rv::vehicle {
class CarController;
}

namespace game {

class PlayerCrashHook {
public:
    // Sets the kit's player hooks (disableController, start). Safe to call more than once.
    static void Install();
    static void Uninstall();
    // The crash hook itself ("DisableController" on the player car).
    static void OnDisableController(rv::vehicle::CarController& car);
    // The revive respawn: constraints cleared, car blink on, control on, hazard lights off,
    // the one-collision latch cleared.
    static void RespawnAfterRevive(rv::vehicle::CarController& car);
};

}  // namespace game
