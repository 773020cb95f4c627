// The game's icons and sprites, drawn by code into RGBA images: sound and music switches,
// control choices, lock, coin, pause, camera, play/retry/home, the nine language flags,
// the on-screen steering wheel, arrow and pedal buttons, round buttons and panels,
// weather particles and a soft glow. Sizes are in pixels (powers of two suit the GPU);
// icons are white-on-transparent where the UI tints them, coloured where they are art.
#pragma once
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace game {

namespace content {

enum class ArrowDir { Left, Right, Up, Down };

class Icons {
public:
    static rv::Image SoundOn(int size = 128);
    static rv::Image SoundOff(int size = 128);
    static rv::Image MusicOn(int size = 128);
    static rv::Image MusicOff(int size = 128);
    static rv::Image ControlArrows(int size = 128);  // the "arrow buttons" steering choice
    static rv::Image ControlSteering(int size = 128);
    static rv::Image ControlTilt(int size = 128);  // phone tilted with motion marks
    static rv::Image ControlOn(int size = 128);    // chosen mark behind a control icon
    static rv::Image ControlOff(int size = 128);
    static rv::Image Lock(int size = 128);
    static rv::Image Coin(int size = 128);
    static rv::Image Pause(int size = 128);
    static rv::Image Camera(int size = 128);
    static rv::Image Play(int size = 128);
    static rv::Image Retry(int size = 128);
    static rv::Image Home(int size = 128);
    static rv::Image Back(int size = 128);
    static rv::Image Settings(int size = 128);
    static rv::Image Video(int size = 128);  // rewarded-video badge
    // Five stars in a row (width 4 x height, one star per fifth of the width), gold when
    // `filled`, else dark with a light rim: the rate-us bar draws the filled row over the
    // empty one and shows the chosen fifths of it.
    static rv::Image StarRow(bool filled, int height = 128);
    // Flags for the language codes "en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es",
    // `width` x width/2 pixels with rounded corners; an unknown code gives a grey flag and a warning.
    static rv::Image Flag(const std::string& code, int width = 128);
    static const std::vector<std::string>& LanguageCodes();  // in "LanguageNumber" order

    static rv::Image SteeringWheel(int size = 256);  // the on-screen steering wheel
    static rv::Image ArrowButton(ArrowDir dir, int size = 128);
    static rv::Image PedalGas(int size = 128);
    static rv::Image PedalBrake(int size = 128);
    static rv::Image RoundButton(int size = 128);  // white disc with a soft rim: tint it
    // Panel background, rounded with a subtle vertical gradient; stretch it as 9-slice
    // with a border of `radius` pixels.
    static rv::Image Panel(int width = 256, int height = 256, int radius = 32);
    // The speedometer's face: a dark see-through dial with ticks along a `sweepDegrees` arc
    // centred on straight up (one tick per 10 km/h of `maxKmh`, long ones every 20, the
    // last 40 km/h in red); open at the bottom for the readouts.
    static rv::Image Gauge(int size = 256, float maxKmh = 240, float sweepDegrees = 240);
    // The speedometer's needle: `height` tall, pointing up from the middle of the picture
    // (turn the picture about its centre), with its hub; white, tint it.
    static rv::Image Needle(int height = 256);
    static rv::Image RainDrop(int size = 32);
    static rv::Image Snowflake(int size = 64);
    static rv::Image Glow(int size = 128);  // white radial falloff, alpha only
    // The application's icon (desktop launchers, the window): a highway running to a
    // sunset horizon under the steering wheel's gold star, on a rounded tile.
    static rv::Image AppIcon(int size = 256);

    // Every named sprite at its default size, for previews and lookups by name.
    static std::vector<std::string> Names();
    static rv::Image ByName(const std::string& name);  // unknown name: warning and a 1x1 image
};

}  // namespace content

}  // namespace game
