// The parking mode's configuration asset: the steps of the tilt a hit car plays.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace game {

struct CollisionData {
    int easeFunction = 14;  // easing index of the tween library (14 sine-out)
    float duration = 0.1f;  // s, > 0
    float offset = 8.0f;    // tilt, degrees
};

struct GameConfigurations {
    std::vector<CollisionData> collisionData;

    // A tilt forward, a smaller one back and a settle: what the game ships with.
    static GameConfigurations Default();
    // Reads {"collisionData": [{"easeFunction","duration","offset"}...]}; a bad step is
    // logged and dropped, and with no good step the default is kept.
    static GameConfigurations FromJson(const nlohmann::json& j);
};

}  // namespace game
