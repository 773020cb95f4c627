// Swaps an object's meshes for their far versions when the camera is far from it, and back
// when it comes near (traffic cars, coins). The far versions leave out detail that is under
// about a pixel at the distance they start at, so the picture stays the same while the
// vertex work (paid once per eye in VR) drops. Only the meshes change: colliders, objects
// and the dump stay as they are.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/scenery/RoadsideLod.h"

namespace rv {
class Mesh;
class MeshRenderer;
}  // namespace rv

namespace game {

class MeshLod : public rv::Behaviour {
public:
    struct Slot {
        rv::Handle<rv::MeshRenderer> renderer;
        std::shared_ptr<rv::Mesh> nearMesh, farMesh;
    };
    std::vector<Slot> slots;
    RoadsideLod lod;  // farFrom: m from the camera to the object's origin
    int level = 0;    // 0 near, 1 far: what the slots draw now

    // The narrowest view a driving scene has (the chase camera's 62 degrees) on a 720-pixel
    // high picture: a detail `metres` across covers `pixels` pixels at this distance, m.
    static constexpr float kFieldOfViewDegrees = 62.0f;
    static constexpr float kScreenHeightPixels = 720.0f;
    static float DistanceFor(float metres, float pixels, float fieldOfViewDegrees = kFieldOfViewDegrees,
                             float screenHeightPixels = kScreenHeightPixels);

    // The choices for what the game draws this way; each far version starts where what it
    // leaves out is smaller than that on the screen (the band's near side included).
    // Coins: the far coin's rim has 10 sides for 20 (its edge moves up to 1.5 cm) and the
    // raised face and star are flat (their 1-1.5 cm edges go): half a pixel.
    static RoadsideLod ForCoins();
    // Traffic cars: the wheels' spoke slots (up to 6 cm on a bus) and the 2-5 cm bevels of
    // bumpers, lamps and the truck's box: one pixel, on dark trim.
    static RoadsideLod ForTrafficCars();

    // Adds `r`'s mesh as the near one and `far` as the far one (nothing for a null renderer
    // or a null far mesh).
    void Add(rv::MeshRenderer* r, std::shared_ptr<rv::Mesh> far);
    // Draws `level` (0 near, 1 far) in every slot.
    void Show(int level);

    void LateUpdate() override;
    const char* TypeName() const override { return "MeshLod"; }
};

}  // namespace game
