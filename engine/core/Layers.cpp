/*
 * Keeps one table of 32 layer names, shared by all calls, and turns names into indices and bit
 * masks. An empty entry means an unnamed layer.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Log.h"

namespace rv {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
}  // namespace

void Layers::Define(int index, const std::string& name) {
    if (index < 0 || index > 31) {
        Log::Warn("Layer index {} for '{}' is outside 0..31", index, name);
        return;
    }
    Names()[static_cast<size_t>(index)] = name;
}
int Layers::NameToLayer(const std::string& name) {
    // The lowest index wins when two layers share a name. The empty name is refused, since it
    // would match an unnamed slot.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}
std::string Layers::LayerToName(int index) {
    return (index >= 0 && index < 32) ? Names()[static_cast<size_t>(index)] : std::string();
}
int Layers::GetMask(std::initializer_list<std::string> names) {
    int mask = 0;
    // Unknown names are skipped, so a list of only those gives 0. With the built-in names,
    // {"Water", "UI"} gives 16 | 32 = 48.
    for (auto& n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}
void Layers::Reset() {
    for (int i = 6; i < 32; ++i) Names()[static_cast<size_t>(i)].clear();
    Names()[3].clear();
}

}  // namespace rv
