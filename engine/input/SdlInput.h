// The SDL side of input: opens and closes gamepads and joysticks as they come and go (SDL's
// controller database maps them), the phone's accelerometer, and unpacks SDL events into
// DeviceInput. Reports the joystick names to Input; a removed device leaves an empty name in
// its slot, which a new device fills again.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/DeviceInput.h"

union SDL_Event;

namespace rv {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Starts SDL's gamepad, joystick and sensor parts and opens what is present.
    void Open();
    void Close();
    // True when the event was an input event (handled here).
    bool HandleEvent(const SDL_Event& event);
    void EndEvents(float dt);
    // A key event: by its scancode (its position), or by its keycode when matching by letter.
    void Key(int sdlScancode, int sdlKeycode, bool down);
    // Drains SDL's queue through HandleEvent, for hosts without a window (the platform pump
    // polls itself); returns the number of events.
    int PumpInputEvents();

    // A software gamepad SDL treats like a plugged-in one (tests, demos without hardware);
    // returns its device index or -1. Detach takes that index.
    static int AttachVirtualGamepad();
    static bool DetachVirtualGamepad(int deviceIndex);

    DeviceInput& device() { return device_; }
    int controllerCount() const;
    bool hasAccelerometer() const;
    int Rumble(int milliseconds);  // returns the pads that took it

    // SDL key name to ours ("Escape", "LeftShift", "A", "0", "F12"); empty when not mapped.
    static std::string KeyName(int sdlKeycode);
    // Keys are matched by position: an SDL scancode is named as that key is on a US layout
    // (the key right of Tab is "Q" on any layout); empty when not mapped.
    static std::string ScancodeName(int sdlScancode);
    static int ScancodeOf(const std::string& name);  // 0 for a name that is no key
    // What the key at that position says on the player's layout ("Z" for "W" on AZERTY);
    // without a display (headless) our own name.
    static std::string DisplayName(const std::string& name);
    // The keycode matching of older versions (the letter printed on the key), for players
    // who want it: set from the "Bind_ByLetter" setting.
    static void SetMatchByLetter(bool on);
    // The player's own controller database (config folder), read after the shipped one.
    static void SetUserConfigDir(const std::string& dir);

private:
    struct Devices;
    void PublishNames();

    DeviceInput device_;
    std::unique_ptr<Devices> devices_;
    bool open_ = false;
};

}  // namespace rv
