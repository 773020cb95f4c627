// The vehicle proving ground as a scene ("VehicleTest"): a straight road with barriers, the
// player car on keyboard input, a chase camera and a few boxes.
#pragma once

namespace app {
void BuildVehicleTestScene();
}
