// Tags and layer names that the game's scenes and behaviours share. A tag or layer is spelled
// here once; code compares against these constants, never against a loose string.
#pragma once

namespace game {

struct GameTags {
    static constexpr const char* Player = "Player";            // the player's car
    static constexpr const char* MainCamera = "MainCamera";    // the chase camera
    static constexpr const char* Road = "Road";                // road pieces
    static constexpr const char* Traffic = "Traffic";          // traffic cars
    static constexpr const char* coin = "coin";                // road coins
    static constexpr const char* Magnet = "Magnet";            // the magnet pickup
    static constexpr const char* Hardle = "Hardle";            // road blocks
    static constexpr const char* LeftBarrier = "LeftBarrier";  // the barriers beside the road
    static constexpr const char* RightBarrier = "RightBarrier";
    static constexpr const char* TunnelStart = "TunnelStart";  // tunnel mouth triggers
    static constexpr const char* TunnelEnd = "TunnelEnd";
    static constexpr const char* WorldSpaceButton = "WorldSpaceButton";
};

struct GameLayers {
    static constexpr const char* TrafficCar = "TrafficCar";              // traffic car bodies
    static constexpr const char* TrafficCarVolume = "TrafficCarVolume";  // their near-miss volumes
};

}  // namespace game
