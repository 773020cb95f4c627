// The lot scenery of one level: grass, the painted lot of W x H cells, the ring of roads
// around it (trigger colliders on the road layer) and the finish points at the roads' ends.
// The win panel is the game's; the environment shows and fills it.
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshData.h"

namespace rv::ui {
class Text;
}

namespace rv::parking {

class ParkingEnvironment : public Behaviour {
public:
    static constexpr float kRoadWidth = 5.0f;   // world units; a car's turn radius is half of it
    static constexpr float kRoadReach = 16.0f;  // how far past the lot the roads run
    static constexpr int kRoadLayer = 10;

    // Look: colours of the environment skin (linear RGBA).
    glm::vec4 grass{0.16f, 0.50f, 0.12f, 1}, lot{0.20f, 0.24f, 0.31f, 1}, lines{0.92f, 0.92f, 0.90f, 1};
    glm::vec4 road{0.07f, 0.08f, 0.10f, 1}, kerb{0.95f, 0.62f, 0.05f, 1};
    // The skin's own ground for a lot size (replaces the plain coloured one when set).
    std::function<MeshData(glm::ivec2 lotSize)> groundLook;
    // The game's win panel and its texts (optional).
    Handle<GameObject> winPanel, logo;
    Handle<ui::Text> winCoinsText, winLevelText;

    void Init(glm::ivec2 lotSize, bool withLogo);
    // A copy of another environment's state (same lot, same stage).
    void InitFrom(const ParkingEnvironment& other);
    void NewLevelTransition(glm::ivec2 lotSize);
    void FirstTap();
    void BlendToClear();
    void ShowWinPanel(int levelNumber, int coins);
    void HideWinPanel();
    // The end point of the road a car leaves by: top, right or bottom, any other the left's.
    glm::vec3 GetFinishPosition(const Transform* road) const;
    glm::ivec2 lotSize() const { return size_; }
    Transform* Road(int i) const;  // 0 top, 1 right, 2 bottom, 3 left
    bool winShown() const { return winShown_; }
    float clearBlend() const { return blend_; }

    void Update() override;
    const char* TypeName() const override { return "ParkingEnvironment"; }

private:
    void Build();
    glm::ivec2 size_{6, 6};
    Handle<GameObject> ground_, roads_[4];
    bool winShown_ = false, blending_ = false;
    float blend_ = 0;  // 0..1 of the lot's fade to clear after a level
};

}  // namespace rv::parking
