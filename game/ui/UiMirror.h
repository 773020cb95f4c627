// Mirrors a screen's layout for a right-to-left language: every placement under the object
// it sits on is turned left for right (anchors, pivots, positions, slide tweens), rows then
// read from the right, a back button sits at the right edge and arrows point the other way.
// It follows the language: a switch to or from a right-to-left one turns the layout again.
// Texts keep their own alignment rules (the right-to-left fixers); an icon and caption pair
// (UiIconCaption) places itself for the direction. Put it on menu roots only: the driving
// HUD keeps its sides under the player's thumbs.
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace rv {
class GameObject;
}

namespace game {

class UiMirror : public rv::Behaviour {
public:
    // Whether the layout is turned now.
    bool mirrored() const { return mirrored_; }
    // Turn the layout to match the language now (the first frame does it by itself).
    void Follow();

    // Turns every placement under `root` (not `root` itself) once; twice restores it.
    static void MirrorTree(rv::GameObject* root);
    // The sprite that shows `name` turned left for right ("" when it is symmetric).
    static std::string MirroredSprite(const std::string& name);

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
    const char* TypeName() const override { return "UiMirror"; }

private:
    bool mirrored_ = false;
};

}  // namespace game
