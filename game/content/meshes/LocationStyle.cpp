// The shipped four locations' land palettes.
#include "game/content/meshes/LocationStyle.h"

namespace game {

namespace content {

LocationStyle LocationStyle::BuiltIn(int index) {
    LocationStyle s;
    switch (index) {
        case 1:  // snow: white ground, blue-grey asphalt, a pale overcast sky
            s.scenery = ScenerySet::Snow;
            s.ground = 0xe9f0f5, s.verge = 0xd5dee6, s.asphalt = 0x4b5058;
            s.skyHorizon = 0xdde8f0, s.skyZenith = 0x8fb0cc;
            break;
        case 2:  // desert: sand, sun-bleached asphalt, sandstone tunnels under warm light
            s.scenery = ScenerySet::Desert;
            s.ground = 0xe2c485, s.verge = 0xc9a96c, s.asphalt = 0x57504a;
            s.tunnelConcrete = 0xc9b08a, s.tunnelWarmth = 1.06f;
            s.skyHorizon = 0xf6e2bd, s.skyZenith = 0x4f9ad8;
            break;
        case 3:  // forest: deep green grass and a green haze at the horizon
            s.scenery = ScenerySet::Forest;
            s.ground = 0x5c9a3e, s.verge = 0x6d8f4a, s.asphalt = 0x3e4143;
            s.skyHorizon = 0xcfe6d8, s.skyZenith = 0x5c9fd6;
            break;
        default: break;  // the city: the member defaults
    }
    return s;
}

bool LocationStyle::ScenerySetNamed(const std::string& name, ScenerySet& out) {
    static const struct {
        const char* name;
        ScenerySet set;
    } kSets[] = {{"city", ScenerySet::City},
                 {"snow", ScenerySet::Snow},
                 {"desert", ScenerySet::Desert},
                 {"forest", ScenerySet::Forest}};
    for (const auto& s : kSets)
        if (name == s.name) {
            out = s.set;
            return true;
        }
    return false;
}

}  // namespace content

}  // namespace game
