// A short buzz: rumbles an open gamepad where there is one; nothing on desktops without one.
#pragma once

namespace rv {

class Vibration {
public:
    static void Vibrate(int milliseconds = 400);
};

}  // namespace rv
