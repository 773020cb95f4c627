// The 32 object layers and their names; layer masks are bit sets of layer indices.
#pragma once
#include <initializer_list>
#include <string>

namespace rv {

class Layers {
public:
    static void Define(int index, const std::string& name);
    static int NameToLayer(const std::string& name);  // -1 when unknown
    static std::string LayerToName(int index);
    static int GetMask(std::initializer_list<std::string> names);
    static void Reset();  // back to the built-in names
    static constexpr int kAll = ~0;
};

}  // namespace rv
