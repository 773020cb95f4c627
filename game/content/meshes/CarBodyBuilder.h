// Builds a car from a handful of shape measurements: a side-profile lower body with wheel
// arches, a tapered cabin with inset windows, lights, bumpers and trim, and the extras a
// style asks for (spoiler, bed, roof sign...). CarMeshes holds the catalogue of shapes.
#pragma once
#include <glm/glm.hpp>

#include "game/content/meshes/CarMeshes.h"

namespace game {

namespace content {

struct CarShape {
    float length = 4.4f;        // metres, bumper to bumper
    float width = 1.8f;         // metres, body sides
    float clearance = 0.2f;     // underside height, metres
    float wheelRadius = 0.33f;  // metres
    float wheelWidth = 0.24f;   // metres
    float wheelbase = 2.6f;     // metres between axles
    float noseY = 0.7f;         // top of the front face, metres
    float bonnetY = 0.95f;      // body top at the windscreen base, metres
    float deckY = 0.95f;        // body top at the rear window base, metres
    float tailY = 0.9f;         // top of the rear face, metres
    float windscreenZ = 0.5f;   // windscreen base, metres from the centre (+ forward)
    float roofFrontZ = -0.3f;   // roof's front edge
    float roofRearZ = -1.2f;    // roof's rear edge
    float rearWindowZ = -1.6f;  // rear window base
    float roofY = 1.4f;         // metres
    float cabinWidth = 0.9f;    // cabin width at the belt line, share of the body width
    float roofWidth = 0.78f;    // roof width, share of the body width
};

struct CarStyle {
    glm::vec4 paint{1.0f};  // body colour (linear); white for tintable traffic
    glm::vec4 trim{0.08f, 0.08f, 0.09f, 1.0f};
    glm::vec4 rim{0.6f, 0.62f, 0.65f, 1.0f};
    glm::vec4 stripe{0.0f};  // racing stripes over bonnet and roof when alpha > 0
    bool spoiler = false;    // boot-lid spoiler
    bool wing = false;       // tall rear wing
    bool bonnetScoop = false;
    bool roofRails = false;
    bool pickupBed = false;  // open bed behind the cabin
    bool taxiSign = false;
    bool sideIntakes = false;
    bool twinExhaust = false;
    // The version drawn from afar: plain boxes for the bevelled ones and wheels with fewer
    // sides and no spoke slots (what it leaves out is under a pixel where it is drawn).
    bool far = false;
};

class CarBodyBuilder {
public:
    static CarModel Build(const std::string& name, const CarShape& shape, const CarStyle& style);
};

}  // namespace content

}  // namespace game
