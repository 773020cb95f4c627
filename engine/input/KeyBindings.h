// The player's choice of keys and gamepad buttons for the driving actions. Game code keeps
// listening to each action's shipped key ("W" accelerates, "Escape" pauses, ...); what a
// player presses is turned into that key here, so a rebound key drives the action and the
// key it replaced goes quiet. Keys are named by position (the US layout's names for SDL
// scancodes): "W" is the key above "S" on any layout.
//
// Stored in the settings store: "Bind_<Action>" (a key name) and "BindPad_<Action>" (a
// gamepad button number, -1 none); a missing or unknown value reads as the default.
#pragma once
#include <string>

#include "engine/input/InputAxisMap.h"

namespace rv {

enum class InputAction : int {
    Accelerate,
    Brake,
    Left,
    Right,
    Handbrake,
    Boost,
    Pause,
    Camera,
    Recentre,
    Count
};

class KeyBindings {
public:
    enum class Result { Bound, Swapped, Refused, Unchanged };

    static const char* ActionName(InputAction a);  // "Accelerate", ... ("Bind_" + this)
    // The key game code listens to for the action: its shipped default.
    static const std::string& ListenedKey(InputAction a);
    static int DefaultPad(InputAction a);  // ControllerButton number, -1 none
    static const std::string& Key(InputAction a);
    static int Pad(InputAction a);

    // A key that another action holds swaps: that action takes this one's old key.
    // Window keys (F11, Alt) and names that are no key are refused.
    static Result BindKey(InputAction a, const std::string& key, InputAction* other = nullptr);
    static Result BindPad(InputAction a, int button, InputAction* other = nullptr);
    static void ResetDefaults();  // and forgets the stored choices
    static bool Reserved(const std::string& key);

    // Reads the stored choices (after the settings store is up).
    static void Load();

    // A pressed key's name to the key game code sees: the action's key when the key is bound
    // to one, "" for a default key its action left, else the key itself.
    static std::string ToListened(const std::string& physical);
    // The same for a gamepad button; the axis table's button key when the button is free.
    static std::string PadToListened(ControllerButton button);
};

}  // namespace rv
