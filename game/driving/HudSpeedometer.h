// The HUD's speedometer: the player car's speed in km/h (digits and a needle) and the
// distance the car has driven this run, on the phone screen's dial and, in VR, as a small
// readout in each eye. The needle picture is the scene's km/h needle (NeedleHandler's
// kmpNeedleGO when no dashboard claimed it first).
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class HudSpeedometer : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> dial;        // the phone screen's dial
    rv::Handle<rv::GameObject> needle;      // turned with the speed
    rv::Handle<rv::ui::Text> speedText;     // whole km/h
    rv::Handle<rv::ui::Text> distanceText;  // km, two decimals
    rv::Handle<rv::ui::Text> distanceUnit;  // "km", after the value in the reading direction
    rv::Handle<rv::GameObject> vrReadout;   // both eyes' readouts (shown in VR only)
    rv::Handle<rv::ui::Text> vrSpeedLeft, vrSpeedRight;
    float maxKmh = 240;  // the dial's end, km/h
    // Where the dial sits: bottom middle in the chase view, small and low under the car, and
    // at the left (over the steering) in the cockpit view, whose wheel and hands fill the
    // bottom middle. Canvas units from the anchors the builder gives.
    glm::vec2 chasePosition{0, 72};       // anchor: bottom middle
    glm::vec2 cockpitPosition{200, 387};  // anchor: bottom left
    float chaseScale = 0.72f;
    float cockpitScale = 0.7f;
    float sweepDegrees = 240;  // needle travel from 0 to maxKmh, centred on straight up

    float distanceMetres() const { return metres_; }
    int shownKmh() const { return shownKmh_; }

    // The needle's turn for a speed: clockwise degrees from straight up (0 km/h: half the
    // sweep to the left; the needle stops at both ends).
    static float NeedleDegrees(float kmh, float maxKmh, float sweepDegrees);

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "HudSpeedometer"; }

private:
    void MirrorDistanceRow();  // swaps the value's and the unit's sides and alignments
    float metres_ = 0;         // driven this run, m
    int shownKmh_ = -1;        // on the texts now
    int shownDecametres_ = -1;
    float shownDegrees_ = 1e9f;
    int rightToLeft_ = -1;    // the distance row's order now (-1: not placed yet)
    int placedForView_ = -1;  // the camera view the dial was placed for (0 cockpit, 1 chase)
    void PlaceForView(int view);
};

}  // namespace game
