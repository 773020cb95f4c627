// Shared mathematical constants (float, as the engine's vectors are).
#pragma once
#include <numbers>

namespace rv {

inline constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace rv
