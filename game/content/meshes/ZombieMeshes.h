// Zombie figures for the zombie mode: low-poly zombies in six wardrobes, modelled part by
// part at their joints (PropMeshes' ZombieModel layout) and put together as objects (a
// rigid-part figure a ZombieLimbs pose driver swings: walk, run, attack, death), each figure
// with its own size and tint (ZombieLook), the animator graph its controllers talk to ("Walk", "Run",
// "Attack", "death"), and the dead body: the same parts as separate rigid bodies thrown by physics. Metres;
// the figure stands on its object's origin facing +Z.
#pragma once
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "game/content/meshes/PropMeshes.h"

namespace rv {
class Animator;
class GameObject;
class Material;
class Mesh;
}  // namespace rv

namespace game {

namespace content {

// One build's shared zombie meshes (all figures of a scene draw the same few meshes).
struct ZombieMeshSet {
    static constexpr int kVariants = 6;  // wardrobes: skin, clothes, hair and build
    struct Variant {
        ZombieModel model;  // pivots and sizes (the mesh data is moved into the meshes)
        std::shared_ptr<rv::Mesh> torso, head, armLeft, armRight, legLeft, legRight;
    };
    std::array<Variant, kVariants> variants;
    std::shared_ptr<rv::Material> material;
    bool meshes = true;  // false: bare objects and colliders (benchmarks)
};

// How one figure differs from others of its wardrobe: a size and a tint over the whole
// figure (per renderer, so the figures of a wardrobe still draw as one batch per part).
struct ZombieLook {
    static constexpr float kMinHeight = 0.9f, kMaxHeight = 1.1f;  // x the 1.8 m figure
    static constexpr float kMinGirth = 0.9f, kMaxGirth = 1.15f;   // x the width and depth
    static constexpr float kMinTint = 0.82f, kMaxTint = 1.08f;    // per colour channel
    float height = 1.0f, girth = 1.0f;
    glm::vec4 tint{1.0f};
};

class ZombieMeshes {
public:
    // Animator states of a zombie figure, and the holder's lunge states.
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kWalk = "Walk";
    static constexpr const char* kRun = "Run";
    static constexpr const char* kAttack = "Attack";
    static constexpr const char* kDead = "Dead";
    static constexpr const char* kStand = "Stand";  // holder: waiting beside the road
    static constexpr const char* kLunge = "Lunge";  // holder: running at the car

    // The look for a seed (any value; the same seed gives the same look), within the bounds
    // of ZombieLook.
    static ZombieLook LookFor(uint32_t seed);
    // One wardrobe's parts and pivots (variants wrap), before they become meshes.
    static ZombieModel Model(int variant);
    // Seeds for figures as they are built: a fixed sequence per process, so a run's zombies
    // differ from one another without touching the game's random source.
    static uint32_t NextLookSeed();

    // Meshes for every variant; `meshes` false gives pivots only (no renderers).
    static std::shared_ptr<ZombieMeshSet> MakeSet(bool meshes);

    // Builds the figure under `zombie`: "Figure" with "Torso" (and its "Head", "ArmLeft",
    // "ArmRight"), "LegLeft", "LegRight" at their pivots, and a ZombieLimbs driver. Adds the
    // zombie's Animator (graph below) to `zombie` and returns it.
    // The figure takes the look of `lookSeed`.
    static rv::Animator* BuildFigure(rv::GameObject* zombie, std::shared_ptr<const ZombieMeshSet> set,
                                     int variant, uint32_t lookSeed = NextLookSeed());
    // Idle -> Walk ("Walk"), Idle/Walk -> Run ("Run"), Run -> Attack ("Attack"), Walk/Run ->
    // Idle when neither holds, any -> Dead ("death").
    static void AddZombieGraph(rv::Animator* a);
    // The holder's graph: Stand, and Lunge as soon as the animator is enabled.
    static void AddHolderGraph(rv::Animator* a);

    // A dead body: root "DeadZombie" (torso, rigid body) with its head, arms and legs as
    // children, each its own rigid body with a box collider, lifted `lift` m above the
    // origin (it is created at the car that hit it).
    static rv::GameObject* BuildDeadBody(std::shared_ptr<const ZombieMeshSet> set, int variant, float lift);

    // Joint angles (degrees about each part's local X; negative swings forward) of a state
    // at `phase` (cycles, any real) and, for Dead, `deadSeconds` since it fell.
    struct Pose {
        float torso = 0, head = 0, armLeft = 0, armRight = 0, legLeft = 0, legRight = 0;
        float fall = 0;  // the whole figure tipping back, 0..90
    };
    static Pose PoseFor(const std::string& state, float phase, float deadSeconds);
    // Gait cycles per second of a state.
    static float CycleRate(const std::string& state);
};

}  // namespace content

}  // namespace game
