// A scope in which the UI hierarchy and its fields are known not to change: one draw
// collection or one pointer ray. Inside it every RectTransform checks its cached layout
// once and then trusts it; outside, each query checks its cache again (cheaply).
#pragma once
#include <cstdint>

namespace rv::ui {

class LayoutPass {
public:
    LayoutPass();
    ~LayoutPass();
    LayoutPass(const LayoutPass&) = delete;
    LayoutPass& operator=(const LayoutPass&) = delete;

    // The id of the open pass (nested scopes share the outermost), 0 when none is open.
    static uint64_t Current();
};

}  // namespace rv::ui
