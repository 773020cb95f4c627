// One stored setting: a 32-bit integer, a 32-bit float or a string.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace rv {

using SettingValue = std::variant<int32_t, float, std::string>;

}  // namespace rv
