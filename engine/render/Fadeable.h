// Anything whose opacity an animation can drive: UI graphics, canvas groups, renderers.
// The legacy Animation writes its "alpha" curve through SetAlpha on every Fadeable
// component of the animated object; implementers multiply their own colour by it.
#pragma once

namespace rv {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual void SetAlpha(float alpha) { alphaMultiplier = alpha; }
    float alphaMultiplier = 1.0f;  // 0..1, multiplies the implementer's alpha
};

}  // namespace rv
