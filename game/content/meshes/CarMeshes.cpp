// The garage bodies and the traffic catalogue: shape measurements and styles per car. A
// player car is painted in its own colour (the car catalogue's); traffic bodies are white
// unless a paint is passed, so one mesh can be tinted into many cars.
#include "game/content/meshes/CarMeshes.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/meshes/CarBodyBuilder.h"

namespace game {

namespace content {
namespace {

using rv::MeshBuilder;

struct Entry {
    const char* key;   // the catalogue's "body" name
    const char* name;  // the model's (and its meshes') name
    CarShape shape;
};

// The arguments are positional floats, so two swapped values still compile and only show up as a
// misshapen car. The two defaults repeat those in CarShape.
CarShape Shape(float length, float width, float clearance, float wheelRadius, float wheelbase, float noseY,
               float bonnetY, float deckY, float tailY, float windscreenZ, float roofFrontZ, float roofRearZ,
               float rearWindowZ, float roofY, float cabinWidth = 0.9f, float roofWidth = 0.78f) {
    CarShape s;
    s.length = length;
    s.width = width;
    s.clearance = clearance;
    s.wheelRadius = wheelRadius;
    // Tyre width follows the radius: 0.31 m gives about 0.22 m, and the truck's 0.5 m gives 0.36
    // m.
    s.wheelWidth = wheelRadius * 0.72f;
    s.wheelbase = wheelbase;
    s.noseY = noseY;
    s.bonnetY = bonnetY;
    s.deckY = deckY;
    s.tailY = tailY;
    s.windscreenZ = windscreenZ;
    s.roofFrontZ = roofFrontZ;
    s.roofRearZ = roofRearZ;
    s.rearWindowZ = rearWindowZ;
    s.roofY = roofY;
    s.cabinWidth = cabinWidth;
    s.roofWidth = roofWidth;
    return s;
}

const std::array<Entry, 7>& PlayerEntries() {
    static const std::array<Entry, 7> entries = {{
        {"hatch", "Hatch",
         Shape(3.9f, 1.75f, 0.17f, 0.31f, 2.45f, 0.72f, 0.92f, 0.98f, 0.98f, 0.75f, -0.05f, -1.6f, -1.8f,
               1.48f)},
        {"sedan", "Saloon",
         Shape(4.6f, 1.8f, 0.17f, 0.32f, 2.7f, 0.75f, 0.95f, 1.0f, 1.0f, 0.7f, -0.05f, -1.05f, -1.55f,
               1.46f)},
        {"coupe", "Coupe",
         Shape(4.4f, 1.85f, 0.14f, 0.33f, 2.6f, 0.62f, 0.82f, 0.88f, 0.9f, 0.55f, -0.25f, -1.05f, -1.7f,
               1.24f, 0.86f, 0.7f)},
        {"muscle", "Muscle",
         Shape(4.8f, 1.92f, 0.16f, 0.35f, 2.85f, 0.8f, 0.95f, 0.95f, 0.92f, 0.45f, -0.25f, -1.15f, -1.65f,
               1.36f, 0.88f, 0.74f)},
        {"suv", "SUV",
         Shape(4.7f, 1.95f, 0.3f, 0.4f, 2.8f, 1.0f, 1.15f, 1.2f, 1.2f, 0.95f, 0.3f, -2.1f, -2.2f, 1.82f,
               0.92f, 0.85f)},
        {"pickup", "Pickup",
         Shape(5.3f, 2.0f, 0.32f, 0.42f, 3.3f, 1.05f, 1.2f, 1.2f, 1.2f, 1.15f, 0.55f, -0.6f, -0.7f, 1.9f,
               0.92f, 0.84f)},
        {"supercar", "Supercar",
         Shape(4.5f, 2.0f, 0.12f, 0.34f, 2.7f, 0.5f, 0.78f, 0.9f, 0.92f, 0.9f, -0.1f, -0.8f, -1.9f, 1.14f,
               0.8f, 0.6f)},
    }};
    return entries;
}

// The extras that make each body what it is; the paint is the car's own.
CarStyle PlayerStyle(const std::string& key, const glm::vec4& paint) {
    CarStyle st;
    st.paint = paint;
    if (key == "sedan") {
        st.rim = MeshBuilder::Hex(0xc9ced4);
    } else if (key == "coupe") {
        st.spoiler = true;
        st.rim = MeshBuilder::Hex(0x2a2a2a);
    } else if (key == "muscle") {
        st.bonnetScoop = true;
        st.twinExhaust = true;
        st.stripe = MeshBuilder::Hex(0x151515);
        st.rim = MeshBuilder::Hex(0xd8dde3);
    } else if (key == "suv") {
        st.roofRails = true;
    } else if (key == "pickup") {
        st.pickupBed = true;
        st.rim = MeshBuilder::Hex(0x3a3a3e);
    } else if (key == "supercar") {
        st.wing = true;
        st.sideIntakes = true;
        st.twinExhaust = true;
        st.rim = MeshBuilder::Hex(0xe0b030);
    }
    return st;
}

// The size is spelled out, so listing fewer than ten values would leave black entries that
// TrafficPaintCount still counts.
constexpr std::array<uint32_t, 10> kTrafficPaints = {0xf4f4f2, 0xb9bec4, 0x2b2d31, 0xc8262b, 0x2a5cc8,
                                                     0x2f8a4e, 0xf0c419, 0xe8731e, 0x1f9aa0, 0x7a1f2e};

}  // namespace

int CarMeshes::PlayerBodyCount() { return static_cast<int>(PlayerEntries().size()); }

std::string CarMeshes::PlayerBodyName(int body) {
    if (body < 0 || body >= PlayerBodyCount()) body = 0;
    return PlayerEntries()[static_cast<size_t>(body)].key;
}

int CarMeshes::PlayerBodyNamed(const std::string& name) {
    for (int i = 0; i < PlayerBodyCount(); ++i)
        if (name == PlayerEntries()[static_cast<size_t>(i)].key) return i;
    return -1;
}

CarModel CarMeshes::PlayerCar(int body, const glm::vec4& paint) {
    if (body < 0 || body >= PlayerBodyCount()) {
        rv::Log::Warn("CarMeshes: no player car body {}, using body 0", body);
        body = 0;
    }
    const Entry& e = PlayerEntries()[static_cast<size_t>(body)];
    return CarBodyBuilder::Build(e.name, e.shape, PlayerStyle(e.key, paint));
}

rv::MeshData CarMeshes::Wheel(float radius, float width, const glm::vec4& rim, int spokes) {
    spokes = std::clamp(spokes, 3, 12);
    MeshBuilder b;
    const glm::vec4 tyre = MeshBuilder::Hex(0x1e1e21);
    const glm::vec4 face = MeshBuilder::Hex(0x141416);
    const glm::vec4 hub = glm::vec4(glm::vec3(rim) * 0.6f, rim.a);
    b.AddCylinder({0, 0, 0}, radius, width, 14, rv::Axis::X, tyre, tyre);
    // Each layer stands a little prouder than the one under it so no faces share a plane:
    // the rim's ring, the dark face inside it, the spokes and the hub.
    b.AddCylinder({0, 0, 0}, radius * 0.62f, width + 0.02f, 14, rv::Axis::X, rim, rim);
    b.AddCylinder({0, 0, 0}, radius * 0.53f, width + 0.03f, 14, rv::Axis::X, face, face);
    b.AddCylinder({0, 0, 0}, radius * 0.16f, width + 0.06f, 8, rv::Axis::X, hub, hub);
    const float inset = width * 0.5f + 0.02f;
    const float thick = radius * std::clamp(0.5f / static_cast<float>(spokes), 0.05f, 0.12f);
    for (float side : {-1.0f, 1.0f})
        for (int s = 0; s < spokes; ++s) {
            const float t = 2.0f * 3.14159265f * static_cast<float>(s) / static_cast<float>(spokes);
            const glm::vec3 c(side * inset, std::cos(t) * radius * 0.34f, std::sin(t) * radius * 0.34f);
            b.AddBox(c, {0.01f, radius * 0.40f, thick}, rim, {glm::degrees(t), 0.0f, 0.0f});
        }
    return b.ToMeshData();
}

glm::vec4 CarMeshes::TrafficPaint(int index) {
    // Kept as a signed int; with an unsigned count the remainder of a negative index would come
    // out wrong.
    const int n = TrafficPaintCount();
    // In C++ the remainder of a negative number is negative or zero, hence the added n. For -1 the
    // steps are -1, 9, 9, the last paint; 23 gives 3, 13, 3.
    return MeshBuilder::Hex(kTrafficPaints[static_cast<size_t>(((index % n) + n) % n)]);
}

int CarMeshes::TrafficPaintCount() { return static_cast<int>(kTrafficPaints.size()); }

CarModel CarMeshes::TrafficCar(TrafficBody type, const glm::vec4& paint, Detail detail) {
    const bool baked = paint.a > 0.0f;
    CarStyle st;
    st.far = detail == Detail::Far;
    st.paint = baked ? paint : glm::vec4(1.0f);
    switch (type) {
        case TrafficBody::Sedan:
            return CarBodyBuilder::Build("Sedan",
                                         Shape(4.6f, 1.8f, 0.17f, 0.32f, 2.7f, 0.75f, 0.95f, 1.0f, 1.0f, 0.7f,
                                               -0.05f, -1.05f, -1.55f, 1.46f),
                                         st);
        case TrafficBody::Hatch:
            return CarBodyBuilder::Build("TrafficHatch",
                                         Shape(4.0f, 1.76f, 0.17f, 0.31f, 2.5f, 0.74f, 0.94f, 1.0f, 1.0f,
                                               0.8f, 0.0f, -1.62f, -1.82f, 1.5f),
                                         st);
        case TrafficBody::Van:
            return CarBodyBuilder::Build("Van",
                                         Shape(5.0f, 1.95f, 0.2f, 0.34f, 3.1f, 0.95f, 1.1f, 1.1f, 1.1f, 1.75f,
                                               1.0f, -2.38f, -2.35f, 2.1f, 0.96f, 0.92f),
                                         st);
        case TrafficBody::Truck: {
            st.twinExhaust = true;
            const CarShape s = Shape(7.6f, 2.4f, 0.35f, 0.5f, 4.6f, 1.3f, 1.45f, 1.45f, 1.45f, 3.3f, 2.8f,
                                     1.9f, 1.85f, 2.7f, 0.95f, 0.92f);
            CarModel m = CarBodyBuilder::Build("Truck", s, st);
            // Cargo box behind the cab, part of the tinted body.
            MeshBuilder body;
            body.Append(m.body);
            if (st.far) body.AddBox({0, 2.35f, -0.95f}, {2.46f, 1.9f, 5.5f}, st.paint);
            else body.AddBevelBox({0, 2.35f, -0.95f}, {2.46f, 1.9f, 5.5f}, 0.05f, st.paint);
            MeshBuilder det;
            det.Append(m.details);
            det.AddBox({0, 2.35f, -3.71f}, {2.3f, 1.7f, 0.02f}, MeshBuilder::Hex(0x9aa0a8));  // rear doors
            det.AddBox({0, 2.35f, -3.725f}, {0.04f, 1.7f, 0.02f}, MeshBuilder::Hex(0x3a3d42));
            m.body = body.ToMeshData();
            m.details = det.ToMeshData();
            m.size = glm::vec3(m.size.x, 3.3f, m.size.z);
            m.colliderCenter = {0.0f, (0.35f + 3.3f) * 0.5f, 0.0f};
            m.colliderSize = {2.46f, 3.3f - 0.35f, 7.6f};
            return m;
        }
        case TrafficBody::Bus: {
            const CarShape s = Shape(10.5f, 2.5f, 0.3f, 0.5f, 6.0f, 1.2f, 1.25f, 1.25f, 1.25f, 5.15f, 5.0f,
                                     -5.1f, -5.05f, 3.1f, 1.0f, 0.98f);
            CarModel m = CarBodyBuilder::Build("Bus", s, st);
            // Window pillars in body colour over the long glass band, and a door.
            MeshBuilder body;
            body.Append(m.body);
            for (float side : {-1.0f, 1.0f})
                for (float z = -4.2f; z <= 4.3f; z += 1.4f)
                    body.AddBox({side * 1.265f, 2.2f, z}, {0.02f, 1.3f, 0.14f}, st.paint);
            MeshBuilder det;
            det.Append(m.details);
            det.AddBox({1.262f, 1.45f, 4.2f}, {0.02f, 2.1f, 1.0f}, MeshBuilder::Hex(0x1d2b3a));
            det.AddBox({0, 1.16f, 0}, {2.52f, 0.1f, 9.6f}, MeshBuilder::Hex(0xd83a2a));  // livery band
            m.body = body.ToMeshData();
            m.details = det.ToMeshData();
            return m;
        }
        case TrafficBody::Taxi: {
            st.paint = baked ? paint : MeshBuilder::Hex(0xf6c21a);
            st.taxiSign = true;
            return CarBodyBuilder::Build("Taxi",
                                         Shape(4.6f, 1.8f, 0.17f, 0.32f, 2.7f, 0.75f, 0.95f, 1.0f, 1.0f, 0.7f,
                                               -0.05f, -1.05f, -1.55f, 1.46f),
                                         st);
        }
    }
    rv::Log::Warn("CarMeshes: unknown traffic body {}, using a sedan", static_cast<int>(type));
    return TrafficCar(TrafficBody::Sedan, paint, detail);
}

}  // namespace content

}  // namespace game
