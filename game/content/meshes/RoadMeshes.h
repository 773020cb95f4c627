// The highway's road pieces, side barriers and tunnel. One piece spans z = 0 .. Length
// (pieces chain by placing piece k at z = k * Length); the road surface is at y = 0 and
// centred on x = 0. Four lanes of 3.5 m: their centres are LaneX (traffic and lane
// markers use them). Two-way layout: the two left lanes are oncoming (double yellow
// centre line), one-way: all four lanes run along +Z (white dashed lines).
#pragma once
#include <array>
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"
#include "game/content/meshes/LocationStyle.h"

namespace game {

namespace content {

class RoadMeshes {
public:
    static constexpr float Length = 60.0f;  // metres per road piece along z
    static constexpr int LaneCount = 4;
    static constexpr float LaneWidth = 3.5f;                                       // metres
    static constexpr std::array<float, 4> LaneX = {-5.25f, -1.75f, 1.75f, 5.25f};  // lane centres, metres
    static constexpr float CarriagewayHalfWidth = 7.0f;  // x of the outer lane edges
    static constexpr float ShoulderWidth = 1.5f;         // hard shoulder outside each edge line
    static constexpr float KerbHalfWidth = 8.5f;         // x of the kerb's inner face (edge of the shoulder)
    static constexpr float BarrierX = 9.2f;              // x of the barrier rail centre (negative: left)
    static constexpr float BarrierHeight = 0.9f;         // metres
    static constexpr float TunnelHeight = 7.0f;          // clear height inside, metres

    // Asphalt (in the style's colour), lane markings, shoulders and kerbs for one piece (no barriers).
    static rv::MeshData RoadPiece(bool twoWay, const LocationStyle& style = {});
    // Guard rail with posts along the whole piece; the left one (tag "LeftBarrier") at
    // x = -BarrierX, the right one (tag "RightBarrier") at x = +BarrierX.
    static rv::MeshData Barrier(bool left);
    // Box collider of a barrier: centre and size in the piece frame, metres.
    static glm::vec3 BarrierColliderCenter(bool left);
    static glm::vec3 BarrierColliderSize();
    // A tunnel shell over one piece: its sunlit outside, portals and headwalls (drawn lit).
    // The triggers "TunnelStart"/"TunnelEnd" belong at z = 0 and z = Length.
    static rv::MeshData Tunnel(const LocationStyle& style = {});
    // The tunnel's inside, to be drawn unlit: walls and vault, a darker road over the road
    // piece with its markings, safety kerbs, and the lamp rows that light it (pools of
    // lamplight under each lamp). The road's markings follow the one- or two-way layout.
    static rv::MeshData TunnelInside(bool twoWay, const LocationStyle& style = {});
    // A single lane marker post (small reflector) for scenes that mark lanes visibly.
    static rv::MeshData LaneMarker();
};

}  // namespace content

}  // namespace game
