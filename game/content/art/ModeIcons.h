// Pictures of what the mode and play set-up cards choose, so each card shows its own thing
// and none looks like a navigation button: a one-way road (both lanes one way), a two-way
// road (opposed arrows in two lanes), a zombie (a figure with raised arms), a VR viewer (a
// headset with two lenses) and a gamepad. The roads and the zombie carry their own colours;
// the viewer and the gamepad are white glyphs with a soft shadow, tinted by the UI.
// Sizes in pixels (square).
#pragma once
#include <cstddef>

#include "engine/render/Image.h"

namespace game {

namespace content {

class ModeIcons {
public:
    static rv::Image OneWayRoad(int size = 128);
    static rv::Image TwoWayRoad(int size = 128);
    static rv::Image Zombie(int size = 128);
    static rv::Image VrViewer(int size = 128);
    static rv::Image Gamepad(int size = 128);
};

}  // namespace content

}  // namespace game
