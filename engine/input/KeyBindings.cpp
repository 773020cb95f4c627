// The bindings live in one table read once from the settings store; each change is stored at
// once, so a crash right after a rebind keeps it.
#include "engine/input/KeyBindings.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace rv {
namespace {

// Holds, for each action, the player's key, the key game code hears and a gamepad button, in one
// table shared by the functions here. Load fills it from the settings store and must run once that
// store is up; until then lookups give the shipped bindings. BindKey and BindPad edit the table,
// write the touched entries back and release held keys. ToListened and PadToListened take a press
// the other way, from what was pressed to the key game code waits for.
constexpr size_t kCount = static_cast<size_t>(InputAction::Count);

struct Shipped {
    // Also the tail of the settings field names, so renaming an action loses what players have
    // stored for it.
    const char* name;
    const char* key;  // also the key game code listens to
    int pad;          // ControllerButton, -1 none
};
// The camera had no key before: "V" (view), as "C" tilts the desktop emulation.
const std::array<Shipped, kCount> kShipped = {{
    {"Accelerate", "W", -1},
    {"Brake", "S", -1},
    {"Left", "A", -1},
    {"Right", "D", -1},
    {"Handbrake", "Space", -1},
    {"Boost", "LeftShift", -1},
    {"Pause", "Escape", static_cast<int>(ControllerButton::Back)},
    {"Camera", "V", -1},
    {"Recentre", "R", static_cast<int>(ControllerButton::RightStick)},
}};

// key and pad change with rebinding; listened is set from the shipped keys and stays there, which
// is what lets game code ignore rebinding.
struct Table {
    std::array<std::string, kCount> key;
    std::array<std::string, kCount> listened;
    std::array<int, kCount> pad{};
    bool loaded = false;
    Table() { Defaults(); }
    void Defaults() {
        for (size_t i = 0; i < kCount; ++i) {
            key[i] = listened[i] = kShipped[i].key;
            pad[i] = kShipped[i].pad;
        }
    }
};
// Built on first use, so a lookup made during static initialisation still finds a filled table.
Table& T() {
    static Table t;
    return t;
}

// An action out of range, Count included, reads as index 0 (Accelerate) and so cannot index past
// the arrays.
size_t Ix(InputAction a) { return static_cast<size_t>(a) < kCount ? static_cast<size_t>(a) : 0; }
std::string KeyField(size_t i) { return std::string("Bind_") + kShipped[i].name; }
std::string PadField(size_t i) { return std::string("BindPad_") + kShipped[i].name; }
bool ValidPad(int b) { return b >= -1 && b < static_cast<int>(ControllerButton::Count); }

// Writes both fields of the action even when only one changed.
void Store(size_t i) {
    Settings::SetString(KeyField(i), T().key[i]);
    Settings::SetInt(PadField(i), T().pad[i]);
}

}  // namespace

const char* KeyBindings::ActionName(InputAction a) { return kShipped[Ix(a)].name; }
const std::string& KeyBindings::ListenedKey(InputAction a) { return T().listened[Ix(a)]; }
int KeyBindings::DefaultPad(InputAction a) { return kShipped[Ix(a)].pad; }
const std::string& KeyBindings::Key(InputAction a) { return T().key[Ix(a)]; }
int KeyBindings::Pad(InputAction a) { return T().pad[Ix(a)]; }

bool KeyBindings::Reserved(const std::string& key) {
    return key == "F11" || key == "LeftAlt" || key == "RightAlt";
}

// Binding Brake (on S) to W gives Accelerate S and Brake W, returns Swapped and sets other to
// Accelerate. In the remaining cases other is left as the caller had it.
KeyBindings::Result KeyBindings::BindKey(InputAction a, const std::string& key, InputAction* other) {
    Table& t = T();
    const size_t i = Ix(a);
    if (key.empty() || Reserved(key) || SdlInput::ScancodeOf(key) == 0) return Result::Refused;
    if (t.key[i] == key) return Result::Unchanged;
    Result r = Result::Bound;
    // Must run before the assignment below: the displaced action receives t.key[i], which is still
    // the old key here.
    for (size_t j = 0; j < kCount; ++j) {
        if (j == i || t.key[j] != key) continue;
        t.key[j] = t.key[i];
        Store(j);
        if (other) *other = static_cast<InputAction>(j);
        r = Result::Swapped;
    }
    t.key[i] = key;
    Store(i);
    Input::ReleaseKeys();  // a key held across the change must not stay down under its old name
    return r;
}

// Swaps like BindKey, but the old value may be -1: giving Back to Boost, which has no button,
// leaves Pause with none. Passing -1 to clear a button is refused.
KeyBindings::Result KeyBindings::BindPad(InputAction a, int button, InputAction* other) {
    Table& t = T();
    const size_t i = Ix(a);
    if (button < 0 || !ValidPad(button)) return Result::Refused;
    if (t.pad[i] == button) return Result::Unchanged;
    Result r = Result::Bound;
    for (size_t j = 0; j < kCount; ++j) {
        if (j == i || t.pad[j] != button) continue;
        t.pad[j] = t.pad[i];
        Store(j);
        if (other) *other = static_cast<InputAction>(j);
        r = Result::Swapped;
    }
    t.pad[i] = button;
    Store(i);
    Input::ReleaseKeys();
    return r;
}

// The "Bind_ByLetter" setting is not among the deleted fields and keeps its value.
void KeyBindings::ResetDefaults() {
    T().Defaults();
    for (size_t i = 0; i < kCount; ++i) {
        Settings::Store().DeleteKey(KeyField(i));
        Settings::Store().DeleteKey(PadField(i));
    }
    Input::ReleaseKeys();
}

// Starting from the defaults means a rejected stored value simply leaves the shipped one in place.
void KeyBindings::Load() {
    Table& t = T();
    t.Defaults();
    for (size_t i = 0; i < kCount; ++i) {
        const std::string k = Settings::GetString(KeyField(i), kShipped[i].key);
        if (!Reserved(k) && SdlInput::ScancodeOf(k) != 0) t.key[i] = k;
        else
            Log::Warn("Input: stored key '{}' for {} is no key; '{}' is used", k, kShipped[i].name,
                      kShipped[i].key);
        const int p = Settings::GetInt(PadField(i), kShipped[i].pad);
        if (ValidPad(p)) t.pad[i] = p;
        else Log::Warn("Input: stored pad button {} for {} is no button", p, kShipped[i].name);
    }
    // Two actions stored on one key (an edited store): the one off its default key goes back
    // to it, so no key drives two actions.
    for (size_t i = 0; i < kCount; ++i)
        for (size_t j = 0; j < kCount; ++j)
            if (j != i && t.key[j] == t.key[i] && t.key[i] != kShipped[i].key) {
                Log::Warn("Input: {} and {} stored on one key '{}'; {} takes '{}'", kShipped[i].name,
                          kShipped[j].name, t.key[i], kShipped[i].name, kShipped[i].key);
                // With Accelerate and Brake both stored on W, Accelerate is on its default and
                // stays; Brake goes back to S. The change is made in memory only, not in the
                // store.
                t.key[i] = kShipped[i].key;
            }
    SdlInput::SetMatchByLetter(Settings::GetInt("Bind_ByLetter") != 0);
    t.loaded = true;
}

// With Boost moved to X, "X" gives "LeftShift", "LeftShift" gives "" and "F5" stays "F5". Current
// bindings are searched first because after a W/S swap both are shipped keys still in use: "W"
// must give "S", not "".
std::string KeyBindings::ToListened(const std::string& physical) {
    const Table& t = T();
    for (size_t i = 0; i < kCount; ++i)
        if (t.key[i] == physical) return t.listened[i];
    for (size_t i = 0; i < kCount; ++i)
        if (t.listened[i] == physical) return {};  // its action moved to another key
    return physical;
}

// A button in no binding but shipped for an action gives "", so the axis table cannot bring back a
// button its action has left.
std::string KeyBindings::PadToListened(ControllerButton button) {
    const Table& t = T();
    const int b = static_cast<int>(button);
    for (size_t i = 0; i < kCount; ++i)
        if (t.pad[i] == b) return t.listened[i];
    for (size_t i = 0; i < kCount; ++i)
        if (kShipped[i].pad == b) return {};
    return Input::axisMap().ButtonKey(button);
}

}  // namespace rv
