// The look of the parking lot's ground: one mesh for a lot of W x H cells with the ring of
// roads around it (the layout of rv::parking::ParkingEnvironment), drawn as a real car park:
// asphalt with patchy wear, painted bay lines, oil stains, concrete kerbs, the roads with
// edge lines and tyre-darkened lanes, and grass corners with trees, hedges and lamp posts.
// Every piece of ground is covered once (no layer painted over another), so software GL
// shades each ground pixel once. The same lot size always gives the same mesh.
#pragma once
#include <glm/glm.hpp>

#include "engine/render/MeshData.h"

namespace game {

class ParkingLotLook {
public:
    static rv::MeshData Build(glm::ivec2 lotSize);

private:
    static rv::MeshData Make(glm::ivec2 lotSize);
};

}  // namespace game
