// The game modes: the value stored under "GameMode" is the index of the chosen mode card.
// Traffic runs are 0..4 (2 and 3 are further one-way modes with no rules of their own);
// the zombie and parking cards load their own scenes.
#pragma once
#include <array>
#include <string_view>

namespace game {

enum class GameMode : int {
    OneWay = 0,      // one-way traffic
    TwoWay = 1,      // traffic in both directions
    OneWayB = 2,     // one-way traffic, a further card
    OneWayC = 3,     // one-way traffic, a further card
    Shield = 4,      // a shield knocks traffic away; chase camera forced
    Zombie = 5,      // the zombie card
    ParkingJam = 6,  // the parking-puzzle card
};

namespace game_mode {

inline constexpr int kFirst = 0;
inline constexpr int kLast = 6;

constexpr bool IsValid(int value) { return value >= kFirst && value <= kLast; }
constexpr int ToInt(GameMode m) { return static_cast<int>(m); }

// Traffic comes the player's way only: the one-way pool runs.
constexpr bool IsOneWay(GameMode m) {
    return m == GameMode::OneWay || m == GameMode::OneWayB || m == GameMode::OneWayC || m == GameMode::Shield;
}
constexpr bool IsTwoWay(GameMode m) { return m == GameMode::TwoWay; }
constexpr bool IsShield(GameMode m) { return m == GameMode::Shield; }
constexpr bool IsZombie(GameMode m) { return m == GameMode::Zombie; }
constexpr bool IsParking(GameMode m) { return m == GameMode::ParkingJam; }
// A highway traffic run (one of the cards that go on to the garage).
constexpr bool IsTraffic(GameMode m) { return IsOneWay(m) || IsTwoWay(m); }

// The words the modes go by, lower case, spaces dropped ("Parking Jam" -> "parkingjam"): an
// app whose package or name carries one is one of this game's own modes, not another game.
inline constexpr std::array<std::string_view, 8> kModeWords = {
    "oneway", "twoway", "shield", "zombie", "zombies", "parking", "parkingjam", "carparking"};

}  // namespace game_mode

}  // namespace game
