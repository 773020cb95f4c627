// The camera rigs' file as one table of keys: the chase and cockpit groups, each with its
// "feel" group; a partial file changes only what it names.
#include "game/scenes/CameraRigs.h"

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "kits/vehicle/ChaseCamera.h"

namespace game {

namespace {
using Rigs = CameraRigs;

// A feel's widening must run from a lower speed to a higher one.
bool FeelOk(const Rigs::Feel& f, const char* rig, std::string& error) {
    // Equal speeds are refused too, so the widening always has a span above zero to run over. The
    // key names in the message must match those AddFeel registers.
    if (f.speedFovToKmh > f.speedFovFromKmh) return true;
    error = std::string(rig) + ".feel.speedFovToKmh: must be above speedFovFromKmh";
    return false;
}

// Registers one rig's six feel keys. The member pointer `r` selects the chase or cockpit group, so
// both get the same keys and ranges under their own prefix, such as "chase.feel.shakeMetres". A
// new Feel field needs an entry here, and one in ApplyFeel if the chase camera is to have it.
template <class Rig>
void AddFeel(rv::TuningFile<Rigs>& t, const std::string& rig, Rig Rigs::*r) {
    using F = Rigs::Feel;
    const std::string g = rig + ".feel.";
    // The two numbers after each field are the lowest and highest value the key accepts.
    t.Add(g + "speedFovBoost", rv::At(r, &Rig::feel, &F::speedFovBoost), 0, 40,
          "degrees the field of view widens by at speed")
        .Add(g + "speedFovFromKmh", rv::At(r, &Rig::feel, &F::speedFovFromKmh), 0, 1000,
             "km/h where the widening starts (below speedFovToKmh)")
        .Add(g + "speedFovToKmh", rv::At(r, &Rig::feel, &F::speedFovToKmh), 0, 1000,
             "km/h where the widening is full")
        .Add(g + "shakeMetres", rv::At(r, &Rig::feel, &F::shakeMetres), 0, 1,
             "m an impact shakes the view by, at most")
        .Add(g + "shakeDegrees", rv::At(r, &Rig::feel, &F::shakeDegrees), 0, 20,
             "degrees an impact turns the view by, at most")
        .Add(g + "boostFovPunch", rv::At(r, &Rig::feel, &F::boostFovPunch), 0, 30,
             "degrees the field of view widens by more while the car boosts");
}
}  // namespace

// Copies the values as they are now. The cockpit rig reads Get() every frame, but a chase camera
// keeps these numbers until ApplyFeel is called on it again.
void CameraRigs::Chase::ApplyFeel(rv::vehicle::ChaseCamera& camera) const {
    camera.speedFovBoost = feel.speedFovBoost;
    camera.speedFovFromKmh = feel.speedFovFromKmh;
    camera.speedFovToKmh = feel.speedFovToKmh;
    camera.shakeMetres = feel.shakeMetres;
    camera.shakeDegrees = feel.shakeDegrees;
    camera.boostFovPunch = feel.boostFovPunch;
}

const rv::TuningFile<CameraRigs>& CameraRigs::Table() {
    // Built once, on the first call, and shared by all the functions below, so parsing, loading
    // and the cached rigs follow the same keys and checks.
    static const rv::TuningFile<CameraRigs> table = [] {
        rv::TuningFile<Rigs> t("Camera rigs", "cameras/rigs.json", [] { return Rigs{}; });
        t.fromOut = true;  // Parse changes only what the file names in the caller's rigs
        // Each key's range is checked alone, so the rule between two keys needs this step. A file
        // that raises only chase.feel.speedFovFromKmh to 190 over the built-in rigs fails, because
        // speedFovToKmh is still 180. The chase rig is checked first, so its error is the one
        // reported when both are wrong.
        t.validate = [](const Rigs& r, std::string& error) {
            return FeelOk(r.chase.feel, "chase", error) && FeelOk(r.cockpit.feel, "cockpit", error);
        };
        using C = Rigs::Chase;
        using K = Rigs::Cockpit;
        // The field of view stops short of 0 and 180 degrees, where a perspective view breaks
        // down; the cockpit rig clamps its widened view to the same 1..179. The distance starts at
        // 0.1 so that the camera stays behind the car.
        t.Add("chase.position", rv::At(&Rigs::chase, &C::position), -1000, 1000,
              "the chase camera's start position, m (world)")
            .Add("chase.fieldOfView", rv::At(&Rigs::chase, &C::fieldOfView), 1, 179, "degrees")
            .Add("chase.depth", rv::At(&Rigs::chase, &C::depth), -100, 100,
                 "draw order over the cockpit eye while both exist")
            .Add("chase.distance", rv::At(&Rigs::chase, &C::distance), 0.1, 100, "m behind the car")
            .Add("chase.height", rv::At(&Rigs::chase, &C::height), -20, 50, "m above the car")
            .Add("chase.lookHeight", rv::At(&Rigs::chase, &C::lookHeight), -20, 50,
                 "m above the car the camera looks at");
        AddFeel(t, "chase", &Rigs::chase);
        AddFeel(t, "cockpit", &Rigs::cockpit);
        // Near clips must stay above zero for a perspective projection, hence the lower limit of
        // 0.001 m.
        t.Add("cockpit.fieldOfView", rv::At(&Rigs::cockpit, &K::fieldOfView), 1, 179,
              "degrees, the driver's eye")
            .Add("cockpit.nearClip", rv::At(&Rigs::cockpit, &K::nearClip), 0.001, 10, "m, the driver's eye")
            .Add("cockpit.secondEyeNearClip", rv::At(&Rigs::cockpit, &K::secondEyeNearClip), 0.001, 10,
                 "m, the second VR eye")
            .Add("cockpit.secondEyeDepth", rv::At(&Rigs::cockpit, &K::secondEyeDepth), -100, 100,
                 "draw order of the second VR eye");
        return t;
    }();
    return table;
}

// `out` is also an input: keys the text leaves out keep the values the caller put there, so pass a
// default CameraRigs to start from the built-in ones.
bool CameraRigs::Parse(const std::string& jsonText, CameraRigs& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}

CameraRigs CameraRigs::LoadFile(const std::string& path) { return Table().LoadFile(path); }

const CameraRigs& CameraRigs::Get() { return Table().Get(rv::Application::dataPath()); }

void CameraRigs::Set(const CameraRigs& rigs) { Table().Set(rigs); }
void CameraRigs::ResetCached() { Table().ResetCached(); }

}  // namespace game
