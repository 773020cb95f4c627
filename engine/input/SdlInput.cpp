// SDL events to DeviceInput. Every joystick SDL finds is listed by name (the menus decide
// from the names whether a gamepad is present); those SDL's controller database knows are
// opened as gamepads and read through the standard layout, the others by raw buttons.
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/AppEvents.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"

namespace rv {

// Turns SDL events into named keys, axes, pointer and sensor calls on device_. Open starts SDL's
// subsystems, loads the controller mappings and passes a made-up added event through HandleEvent
// for each joystick already present; PumpInputEvents later drains the real queue through that same
// method. HandleEvent looks devices up in the slots kept here, and a device coming or going
// republishes the name list to Input. Close releases what Open acquired. The naming functions at
// the end define the key names that KeyBindings accepts and compares.
struct SdlInput::Devices {
    struct Slot {
        // SDL's instance id, which stays with a device while it is connected, unlike the device
        // index, which can shift as others come and go.
        SDL_JoystickID id = -1;
        // Owned by the slot, as is joy; at most one of the two is set, and it is closed on removal
        // or in Close.
        SDL_GameController* pad = nullptr;
        SDL_Joystick* joy = nullptr;  // only for devices that are not gamepads
        std::string name;
        // A removed device leaves its slot in place with this false, so the devices after it keep
        // their positions in the name list.
        bool connected = false;
    };
    std::vector<Slot> slots;
    SDL_Sensor* accel = nullptr;
    // Stays -1 while no sensor is open, so no sensor event matches it.
    SDL_SensorID accelId = -1;
    SDL_Sensor* gyro = nullptr;  // head look in the VR viewer
    SDL_SensorID gyroId = -1;

    // The pointer leads into the slots vector and does not survive a push_back. Emptied slots are
    // skipped.
    Slot* Find(SDL_JoystickID id) {
        for (auto& s : slots)
            if (s.connected && s.id == id) return &s;
        return nullptr;
    }
};

namespace {

// Kept per program rather than per SdlInput because KeyBindings::Load sets it through a static
// call, without an instance.
bool gMatchByLetter = false;
// Read only in Open, so it has to be set before that; empty means no player database is looked
// for.
std::string gUserConfigDir;

void AddMappings(const std::string& db) {
    // The shipped database may sit inside a package (the APK): read through the asset layer,
    // handed to SDL from memory.
    if (!AssetFiles::Exists(db)) return;
    const std::vector<uint8_t> bytes = AssetFiles::ReadOrEmpty(db, "Input: controller database");
    if (bytes.empty()) return;
    // SDL reads straight from bytes without copying, so the vector must live until this call
    // returns. The final 1 makes SDL close the stream itself. The result is the number of mappings
    // added, or -1.
    const int n = SDL_GameControllerAddMappingsFromRW(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (n < 0) Log::Warn("Input: controller database '{}' unreadable ({})", db, SDL_GetError());
    else Log::Info("Input: {} controller mappings from '{}'", n, db);
}

// Sint16 reaches -32768, which divided by 32767 is slightly below -1; the clamp brings it back.
// Half travel, 16384, gives about 0.5. Triggers report 0..32767 and so come out as 0..1.
float AxisValue(Sint16 v) { return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f); }

// SDL's stick Y grows downward while ControllerAxis has +Y up, so the two Y axes ask for a flip.
// On false, out is not written and must not be read.
bool MapAxis(Uint8 a, ControllerAxis& out, bool& flip) {
    flip = false;
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: out = ControllerAxis::LeftStickX; return true;
        case SDL_CONTROLLER_AXIS_LEFTY: out = ControllerAxis::LeftStickY, flip = true; return true;
        case SDL_CONTROLLER_AXIS_RIGHTX: out = ControllerAxis::RightStickX; return true;
        case SDL_CONTROLLER_AXIS_RIGHTY: out = ControllerAxis::RightStickY, flip = true; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: out = ControllerAxis::LeftTrigger; return true;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: out = ControllerAxis::RightTrigger; return true;
        default: return false;
    }
}

// Translates name by name, so the order of ControllerButton need not follow SDL's. Buttons without
// a counterpart, such as paddles, give false and leave out unwritten.
bool MapButton(Uint8 b, ControllerButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: out = ControllerButton::A; return true;
        case SDL_CONTROLLER_BUTTON_B: out = ControllerButton::B; return true;
        case SDL_CONTROLLER_BUTTON_X: out = ControllerButton::X; return true;
        case SDL_CONTROLLER_BUTTON_Y: out = ControllerButton::Y; return true;
        case SDL_CONTROLLER_BUTTON_BACK: out = ControllerButton::Back; return true;
        case SDL_CONTROLLER_BUTTON_GUIDE: out = ControllerButton::Guide; return true;
        case SDL_CONTROLLER_BUTTON_START: out = ControllerButton::Start; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = ControllerButton::LeftStick; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = ControllerButton::RightStick; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = ControllerButton::LeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = ControllerButton::RightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: out = ControllerButton::DpadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = ControllerButton::DpadDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = ControllerButton::DpadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = ControllerButton::DpadRight; return true;
        default: return false;
    }
}

}  // namespace

SdlInput::SdlInput() : devices_(std::make_unique<Devices>()) {}
// Harmless after an explicit Close, which returns at once when nothing is open.
SdlInput::~SdlInput() { Close(); }

// The order matters: the hint comes before the joystick subsystem starts, and the mappings before
// any device is opened, since they decide whether a device counts as a gamepad. A subsystem that
// fails to start is logged and the rest goes on, so keyboard and mouse still work.
void SdlInput::Open() {
    if (open_) return;
    // Android lists its accelerometer as a joystick by default: that would pass for a gamepad
    // in the menus' check, so it is read as a sensor only.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK) != 0)
        Log::Warn("Input: gamepads unavailable ({})", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) Log::Warn("Input: sensors unavailable ({})", SDL_GetError());
    // An optional extra controller database next to the axis table ($SDL_GAMECONTROLLERCONFIG
    // is read by SDL itself).
    // The player's database comes after, so its line for a pad wins over the shipped one.
    AddMappings(Application::dataPath() + "/input/gamecontrollerdb.txt");
    if (!gUserConfigDir.empty()) AddMappings(gUserConfigDir + "/gamecontrollerdb.txt");
    open_ = true;
    // Devices present now also arrive as added events; opening them here makes the names
    // right from the first frame, and the events then find them open.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        SDL_Event e{};
        e.type = SDL_JOYDEVICEADDED;
        // For an added event this field is the device index; for a removed one it is the instance
        // id.
        e.jdevice.which = i;
        HandleEvent(e);
    }
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first gyroscope that opens is kept. If opening fails the pointer stays null and the
        // next one in the list gets its chance; the accelerometer below works the same way.
        if (!devices_->gyro && SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) {
            devices_->gyro = SDL_SensorOpen(i);
            if (devices_->gyro) {
                devices_->gyroId = SDL_SensorGetInstanceID(devices_->gyro);
                Log::Info("Input: gyroscope '{}'",
                          SDL_SensorGetName(devices_->gyro) ? SDL_SensorGetName(devices_->gyro) : "");
            }
            continue;
        }
        if (devices_->accel || SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        devices_->accel = SDL_SensorOpen(i);
        if (devices_->accel) {
            devices_->accelId = SDL_SensorGetInstanceID(devices_->accel);
            Log::Info("Input: accelerometer '{}'",
                      SDL_SensorGetName(devices_->accel) ? SDL_SensorGetName(devices_->accel) : "");
        }
    }
}

void SdlInput::Close() {
    if (!open_) return;
    // After SDL_Quit (the window's owner may shut SDL down first) the devices are already
    // gone with it; closing them again would touch freed memory.
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) {
        for (auto& s : devices_->slots) {
            if (s.pad) SDL_GameControllerClose(s.pad);
            if (s.joy) SDL_JoystickClose(s.joy);
        }
        // SDL counts the users of a subsystem, so this gives back Open's share and does not stop
        // it for others. The handles above are closed first, while the subsystem still runs.
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_JOYSTICK);
    }
    if (SDL_WasInit(SDL_INIT_SENSOR)) {
        if (devices_->accel) SDL_SensorClose(devices_->accel);
        if (devices_->gyro) SDL_SensorClose(devices_->gyro);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    // Clearing the slots, sensors and ids lets a later Open start afresh and keeps a closed handle
    // from being used.
    devices_->slots.clear();
    devices_->accel = nullptr;
    devices_->accelId = -1;
    devices_->gyro = nullptr;
    devices_->gyroId = -1;
    open_ = false;
}

// Counts gamepads only; a plain joystick has joy set instead of pad and is left out, though its
// name is still published.
int SdlInput::controllerCount() const {
    return static_cast<int>(std::count_if(devices_->slots.begin(), devices_->slots.end(),
                                          [](const Devices::Slot& s) { return s.connected && s.pad; }));
}
bool SdlInput::hasAccelerometer() const { return devices_->accel != nullptr; }

// Runs both motors at full strength for at most five seconds (8000 ms becomes 5000, a negative
// time 0) and returns how many pads accepted, so 0 means that no pad will shake.
int SdlInput::Rumble(int ms) {
    int took = 0;
    for (auto& s : devices_->slots)
        if (s.connected && s.pad &&
            SDL_GameControllerRumble(s.pad, 0xFFFF, 0xFFFF, static_cast<Uint32>(std::clamp(ms, 0, 5000))) ==
                0)
            ++took;
    return took;
}

// An emptied slot is sent as an empty string: after the first of two pads is unplugged the list is
// "", then the second pad's name, still at index 1.
void SdlInput::PublishNames() {
    std::vector<std::string> names;
    for (const auto& s : devices_->slots) names.push_back(s.connected ? s.name : std::string());
    Input::InjectJoystickNames(std::move(names));
}

// True means the event is of a kind that belongs to input, even when it is dropped as a duplicate
// or has no mapping; false leaves it to the caller, as with window events.
bool SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so a held key gives one press and one release.
            if (!e.key.repeat) Key(e.key.keysym.scancode, e.key.keysym.sym, e.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // SDL's copy of a finger
            // SDL numbers the middle button 2 and the right one 3, while device_ is given right as
            // 1 and middle as 2, so subtracting one would not do. Side buttons become -1 and are
            // dropped.
            int b = e.button.button == SDL_BUTTON_LEFT     ? 0
                    : e.button.button == SDL_BUTTON_RIGHT  ? 1
                    : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                           : -1;
            if (b >= 0) device_.MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, {e.button.x, e.button.y});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) device_.MouseMotion({e.motion.x, e.motion.y});
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // SDL's copy of the mouse
            // Finger positions are normalised to the window, 0..1, whereas the mouse calls above
            // pass window coordinates.
            const glm::vec2 n{e.tfinger.x, e.tfinger.y};
            if (e.type == SDL_FINGERDOWN) device_.FingerDown(e.tfinger.fingerId, n);
            else if (e.type == SDL_FINGERMOTION) device_.FingerMotion(e.tfinger.fingerId, n);
            else device_.FingerUp(e.tfinger.fingerId, n);
            return true;
        }
        case SDL_JOYDEVICEADDED: {
            const int index = e.jdevice.which;
            const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
            // The added event SDL queued for a device that Open already handled ends here, which
            // prevents a second slot for it. A negative id means the index no longer names a
            // device.
            if (id < 0 || devices_->Find(id)) return true;
            Devices::Slot slot;
            slot.id = id;
            if (SDL_IsGameController(index)) {
                slot.pad = SDL_GameControllerOpen(index);
                if (slot.pad && SDL_GameControllerName(slot.pad))
                    slot.name = SDL_GameControllerName(slot.pad);
            }
            // Also reached when a recognised gamepad failed to open; it then gets a second try as
            // a plain joystick.
            if (!slot.pad) {
                slot.joy = SDL_JoystickOpen(index);
                if (!slot.joy) {
                    Log::Warn("Input: joystick {} could not be opened ({})", index, SDL_GetError());
                    return true;
                }
                if (SDL_JoystickName(slot.joy)) slot.name = SDL_JoystickName(slot.joy);
            }
            slot.connected = true;
            Log::Info("Input: {} connected: '{}'", slot.pad ? "gamepad" : "joystick", slot.name);
            // A new device takes the first slot a removed one left empty.
            auto empty = std::find_if(devices_->slots.begin(), devices_->slots.end(),
                                      [](const Devices::Slot& s) { return !s.connected; });
            // With the first of two slots emptied, a new device becomes index 0 and the other
            // stays at 1. Copying a slot just copies its raw handles; Slot has no destructor that
            // would close them.
            if (empty != devices_->slots.end()) *empty = slot;
            else devices_->slots.push_back(slot);
            // Comes after the slot is stored so that the list, and the count in the report below,
            // include the new device.
            PublishNames();
            AppEvents::Report({AppEventKind::DeviceAdded, slot.name, slot.pad != nullptr, controllerCount()});
            return true;
        }
        case SDL_JOYDEVICEREMOVED: {
            Devices::Slot* s = devices_->Find(e.jdevice.which);
            if (!s) return true;
            Log::Info("Input: '{}' disconnected", s->name);
            if (s->pad) {
                SDL_GameControllerClose(s->pad);
                // A pad pulled out mid-press must not leave the car accelerating.
                for (int a = 1; a < static_cast<int>(ControllerAxis::Count); ++a)
                    device_.ControllerAxisMotion(static_cast<ControllerAxis>(a), 0);
                for (int b = 0; b < static_cast<int>(ControllerButton::Count); ++b)
                    device_.ControllerButtonChange(static_cast<ControllerButton>(b), false);
            }
            if (s->joy) SDL_JoystickClose(s->joy);
            // Name and kind are copied out because the slot is wiped before the report is sent.
            // The wipe has to come first so that the published names and the count no longer
            // include the device.
            const std::string name = s->name;
            const bool pad = s->pad != nullptr;
            *s = Devices::Slot{};
            PublishNames();
            AppEvents::Report({AppEventKind::DeviceRemoved, name, pad, controllerCount()});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEREMAPPED: return true;  // handled through the joystick events above
        case SDL_CONTROLLERAXISMOTION: {
            ControllerAxis axis;
            bool flip;
            if (MapAxis(e.caxis.axis, axis, flip)) {
                float v = AxisValue(e.caxis.value);
                // The pad's id is not passed on, so several gamepads feed the same set of axes.
                device_.ControllerAxisMotion(axis, flip ? -v : v);
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            ControllerButton b;
            if (MapButton(e.cbutton.button, b))
                device_.ControllerButtonChange(b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        }
        case SDL_JOYAXISMOTION: {
            Devices::Slot* s = devices_->Find(e.jaxis.which);
            // A gamepad also sends raw joystick events; requiring joy, which gamepads lack, keeps
            // its input from being counted twice. The first two raw axes are taken as the left
            // stick, with Y flipped as for gamepads.
            if (s && s->joy && e.jaxis.axis < 2) {
                const float v = AxisValue(e.jaxis.value);
                device_.ControllerAxisMotion(
                    e.jaxis.axis == 0 ? ControllerAxis::LeftStickX : ControllerAxis::LeftStickY,
                    e.jaxis.axis == 0 ? v : -v);
            }
            return true;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: {
            Devices::Slot* s = devices_->Find(e.jbutton.which);
            // Raw button 0 arrives as the key "joystick button 0", the same form the axis table
            // uses for gamepad buttons.
            if (s && s->joy)
                device_.Key(fmt::format("joystick button {}", e.jbutton.button), e.type == SDL_JOYBUTTONDOWN);
            return true;
        }
        case SDL_JOYHATMOTION:
        case SDL_JOYBALLMOTION:
        case SDL_CONTROLLERTOUCHPADDOWN:
        case SDL_CONTROLLERTOUCHPADMOTION:
        case SDL_CONTROLLERTOUCHPADUP:
        // These kinds are claimed but not used, so the caller does not take them for events of its
        // own.
        case SDL_CONTROLLERSENSORUPDATE: return true;
        case SDL_SENSORUPDATE:
            // SDL's sensor axes stay fixed to the device when the picture turns, so the screen
            // orientation goes along with each sample.
            if (e.sensor.which == devices_->accelId)
                device_.Accelerometer({e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]},
                                      Screen::orientation());
            else if (e.sensor.which == devices_->gyroId)
                device_.Gyroscope({e.sensor.data[0], e.sensor.data[1], e.sensor.data[2]},
                                  Screen::orientation());
            return true;
        default: return false;
    }
}

// By position, the key right of Tab is "Q" on any layout; by letter, the same key on a French
// layout is "A". A key that has no name is passed on as an empty string.
void SdlInput::Key(int scancode, int keycode, bool down) {
    device_.Key(gMatchByLetter ? KeyName(keycode) : ScancodeName(scancode), down);
}

// PumpInputEvents does not call this; closing a batch of events is left to the caller.
void SdlInput::EndEvents(float dt) { device_.EndEvents(dt, hasAccelerometer()); }

// Empties the whole SDL queue and counts whatever it takes, including events HandleEvent turns
// down. Those are gone afterwards, so a loop that needs window events has to poll for itself and
// call HandleEvent. Returns 0 without polling when not open.
int SdlInput::PumpInputEvents() {
    if (!open_) return 0;
    int n = 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(e);
        ++n;
    }
    return n;
}

// Offers the full set of gamepad axes and buttons and no hats. The result is a device index,
// negative on failure; the pad gets its slot only once its added event has gone through
// HandleEvent.
int SdlInput::AttachVirtualGamepad() {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) Log::Warn("Input: no virtual gamepad ({})", SDL_GetError());
    return index;
}

// Takes the device index, not the instance id, and that index may have shifted if other devices
// came or went since attaching.
bool SdlInput::DetachVirtualGamepad(int deviceIndex) { return SDL_JoystickDetachVirtual(deviceIndex) == 0; }

// Applies from the next key event on.
void SdlInput::SetMatchByLetter(bool on) { gMatchByLetter = on; }
void SdlInput::SetUserConfigDir(const std::string& dir) { gUserConfigDir = dir; }

// Names a key by its position. These strings are what the settings store holds and what bindings
// are compared with, so changing one makes stored choices unreadable. Letters are consecutive in
// SDL: 22 places after A gives "W". An empty result marks a key that cannot be bound.
std::string SdlInput::ScancodeName(int sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return std::string(1, static_cast<char>('A' + (sc - SDL_SCANCODE_A)));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
    // SDL places 0 after 9 in its scancodes, so it cannot share the range starting at '1'.
    if (sc == SDL_SCANCODE_0) return "0";
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return "F" + std::to_string(sc - SDL_SCANCODE_F1 + 1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9)
        return "Keypad" + std::to_string(sc - SDL_SCANCODE_KP_1 + 1);
    switch (sc) {
        case SDL_SCANCODE_ESCAPE: return "Escape";
        // Shares its name with the Escape key, so the phone's back key does whatever Escape is
        // bound to.
        case SDL_SCANCODE_AC_BACK: return "Escape";  // the phone's back key
        case SDL_SCANCODE_SPACE: return "Space";
        case SDL_SCANCODE_RETURN: return "Return";
        case SDL_SCANCODE_KP_ENTER: return "KeypadEnter";
        case SDL_SCANCODE_KP_0: return "Keypad0";
        case SDL_SCANCODE_BACKSPACE: return "Backspace";
        case SDL_SCANCODE_TAB: return "Tab";
        case SDL_SCANCODE_DELETE: return "Delete";
        case SDL_SCANCODE_INSERT: return "Insert";
        case SDL_SCANCODE_HOME: return "Home";
        case SDL_SCANCODE_END: return "End";
        case SDL_SCANCODE_PAGEUP: return "PageUp";
        case SDL_SCANCODE_PAGEDOWN: return "PageDown";
        case SDL_SCANCODE_LEFT: return "Left";
        case SDL_SCANCODE_RIGHT: return "Right";
        case SDL_SCANCODE_UP: return "Up";
        case SDL_SCANCODE_DOWN: return "Down";
        case SDL_SCANCODE_LSHIFT: return "LeftShift";
        case SDL_SCANCODE_RSHIFT: return "RightShift";
        case SDL_SCANCODE_LCTRL: return "LeftControl";
        case SDL_SCANCODE_RCTRL: return "RightControl";
        case SDL_SCANCODE_LALT: return "LeftAlt";
        case SDL_SCANCODE_RALT: return "RightAlt";
        case SDL_SCANCODE_MINUS: return "Minus";
        case SDL_SCANCODE_EQUALS: return "Equals";
        case SDL_SCANCODE_COMMA: return "Comma";
        case SDL_SCANCODE_PERIOD: return "Period";
        case SDL_SCANCODE_SLASH: return "Slash";
        case SDL_SCANCODE_BACKSLASH: return "Backslash";
        case SDL_SCANCODE_SEMICOLON: return "Semicolon";
        case SDL_SCANCODE_APOSTROPHE: return "Quote";
        case SDL_SCANCODE_LEFTBRACKET: return "LeftBracket";
        case SDL_SCANCODE_RIGHTBRACKET: return "RightBracket";
        case SDL_SCANCODE_GRAVE: return "BackQuote";
        default: return {};
    }
}

// Searches by building the name of one scancode after another, which suits rebinding and loading
// better than per-event use. It starts at 1 because 0 is SDL's unknown key and serves here as "no
// such name"; KeyBindings refuses names on that. Case counts: "w" gives 0. For "Escape" the real
// Escape key wins, having the lower scancode.
int SdlInput::ScancodeOf(const std::string& name) {
    if (name.empty()) return 0;
    for (int sc = 1; sc < SDL_NUM_SCANCODES; ++sc)
        if (ScancodeName(sc) == name) return sc;
    return 0;
}

// The label to show on the player's own layout: on a French keyboard "W" reads "Z". It is for
// display only, as ScancodeOf may not know the result or may take it for another key. The name
// itself comes back when it is unknown, video is not running or SDL has no label.
std::string SdlInput::DisplayName(const std::string& name) {
    const int sc = ScancodeOf(name);
    if (sc == 0 || !SDL_WasInit(SDL_INIT_VIDEO)) return name;
    const SDL_Keycode k = SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc));
    const char* shown = k != SDLK_UNKNOWN ? SDL_GetKeyName(k) : nullptr;
    return shown && *shown ? std::string(shown) : name;
}

// Names a key by what the layout puts on it, and has to use the same strings as ScancodeName,
// since bindings are matched by name. Keycodes for letters and digits are ASCII, with lowercase
// letters, so 0 to 9 form a single range here. A key whose symbol is not listed, such as an
// accented letter, gives an empty string.
std::string SdlInput::KeyName(int k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('A' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    if (k >= SDLK_F1 && k <= SDLK_F12) return "F" + std::to_string(k - SDLK_F1 + 1);
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return "Keypad" + std::to_string(k - SDLK_KP_1 + 1);
    switch (k) {
        case SDLK_ESCAPE: return "Escape";
        case SDLK_AC_BACK: return "Escape";  // the phone's back key
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN: return "Return";
        case SDLK_KP_ENTER: return "KeypadEnter";
        case SDLK_KP_0: return "Keypad0";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_TAB: return "Tab";
        case SDLK_DELETE: return "Delete";
        case SDLK_INSERT: return "Insert";
        case SDLK_HOME: return "Home";
        case SDLK_END: return "End";
        case SDLK_PAGEUP: return "PageUp";
        case SDLK_PAGEDOWN: return "PageDown";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_LSHIFT: return "LeftShift";
        case SDLK_RSHIFT: return "RightShift";
        case SDLK_LCTRL: return "LeftControl";
        case SDLK_RCTRL: return "RightControl";
        case SDLK_LALT: return "LeftAlt";
        case SDLK_RALT: return "RightAlt";
        case SDLK_MINUS: return "Minus";
        case SDLK_EQUALS: return "Equals";
        case SDLK_COMMA: return "Comma";
        case SDLK_PERIOD: return "Period";
        case SDLK_SLASH: return "Slash";
        case SDLK_BACKSLASH: return "Backslash";
        case SDLK_SEMICOLON: return "Semicolon";
        case SDLK_QUOTE: return "Quote";
        case SDLK_LEFTBRACKET: return "LeftBracket";
        case SDLK_RIGHTBRACKET: return "RightBracket";
        case SDLK_BACKQUOTE: return "BackQuote";
        default: return {};
    }
}

}  // namespace rv
