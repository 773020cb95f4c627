// A UI image showing any texture with a chosen uv rectangle (a render target, a map).
#pragma once
#include "engine/ui/Graphic.h"

namespace rv::ui {

class RawImage : public Graphic {
public:
    TextureId texture = 0;         // 0 = plain white
    glm::vec4 uvRect{0, 0, 1, 1};  // u0, v0, u1, v1

    void Populate(UiMesh& out) const override;
    const char* TypeName() const override { return "RawImage"; }
};

}  // namespace rv::ui
