// Low-poly car models: the player's garage cars and the traffic body types. Each model
// comes as separate meshes so the renderer can tint the paint and spin the wheels.
// Car frame: origin on the ground under the centre of the car, +Z forward, +X right,
// Y up, metres. Wheels are one shared mesh centred on its axle (axle along X).
#pragma once
#include <array>
#include <glm/glm.hpp>
#include <string>

#include "engine/render/MeshData.h"
#include "game/content/meshes/SceneryMeshes.h"

namespace game {

namespace content {

// Order of the wheel positions in CarModel::wheelPositions.
enum WheelIndex { FrontLeft = 0, FrontRight = 1, RearLeft = 2, RearRight = 3 };

enum class TrafficBody { Sedan = 0, Hatch, Van, Truck, Bus, Taxi };

struct CarModel {
    std::string name;
    rv::MeshData body;     // painted panels; traffic cars: white, to be multiplied by a tint
    rv::MeshData details;  // glass, lights, bumpers, grille, interior: never tinted
    rv::MeshData wheel;    // one wheel, centred on its axle, axle along X
    std::array<glm::vec3, 4> wheelPositions{};  // axle centres in the car frame (see WheelIndex), metres
    float wheelRadius = 0.33f;                  // metres
    float wheelWidth = 0.24f;                   // metres
    glm::vec3 size{0.0f};                       // body + details bounds (length along z), metres
    glm::vec3 colliderCenter{0.0f};             // box for the body collider, car frame, metres
    glm::vec3 colliderSize{0.0f};
    glm::vec3 driverSeat{0.0f};  // eye point for the cockpit camera, car frame, metres
    glm::vec3 rearPlate{0.0f};   // centre of the rear number plate, car frame, metres
};

class CarMeshes {
public:
    // The bodies a player car can have, named as the car catalogue's "body" gives them:
    // 0 "hatch", 1 "sedan", 2 "coupe" (sports coupe), 3 "muscle", 4 "suv", 5 "pickup",
    // 6 "supercar". Which car has which body is data (PlayerCars); a body index out of range
    // logs a warning and gives body 0.
    static int PlayerBodyCount();
    static std::string PlayerBodyName(int body);          // "hatch", ...; body 0's for others
    static int PlayerBodyNamed(const std::string& name);  // -1 for a name that is no body
    // Body `body` in `paint` (linear RGBA, baked into the body panels).
    static CarModel PlayerCar(int body, const glm::vec4& paint);
    // A garage rim on a tyre of `radius` x `width` metres (axle along X, centred): a ring and
    // `spokes` spokes (3..12) in `rim` (linear RGBA) over a dark face, on both sides.
    static rv::MeshData Wheel(float radius, float width, const glm::vec4& rim, int spokes);

    // A traffic car of the given body type. Body panels are white so a material colour
    // tints them; pass `paint` (alpha > 0) to bake a colour in instead. The taxi keeps
    // its yellow paint and roof sign when no paint is given. Detail::Far gives the version
    // drawn from afar: the same shape and colours, plain boxes and simpler wheels.
    static CarModel TrafficCar(TrafficBody type, const glm::vec4& paint = glm::vec4(0.0f),
                               Detail detail = Detail::Near);
    static int TrafficBodyCount() { return 6; }
    // A pleasant paint palette for tinting traffic (linear RGBA), index wraps.
    static glm::vec4 TrafficPaint(int index);
    static int TrafficPaintCount();
};

}  // namespace content

}  // namespace game
