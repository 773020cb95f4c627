// The dialogs that end a run's driving: the revive offer "RevieDialouge" (a video for
// another life, the "LifeChance" bar running out) and the run-over dialog "endDialog"
// (coins earned and in total, the run's figures with their new bests, retry, menu), both inactive.
#pragma once
#include <array>

namespace rv::loc {
class LocalizedText;
}
namespace game {

class UiKit;
class GamePlayManager;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace rv

namespace game {

struct ReviveDialog {
    rv::GameObject* RevieDialouge = nullptr;
    rv::ui::Image* LifeChance = nullptr;  // Filled, horizontal
};

struct EndDialog {
    rv::GameObject* endDialog = nullptr;
    rv::ui::Text* score1Text = nullptr;  // total coins
    rv::ui::Text* score2Text = nullptr;  // coins of the run
    // The run's figures (distance, top speed, near misses, time) and their "NEW BEST" marks.
    std::array<rv::ui::Text*, 4> summary{};
    std::array<rv::GameObject*, 4> newBest{};
    // The three missions under them: each one's text and its progress ("1200/5000  +300").
    std::array<rv::loc::LocalizedText*, 3> missionTexts{};
    std::array<rv::ui::Text*, 3> missionProgress{};
};

class RunDialogsBuilder {
public:
    static ReviveDialog Revive(const UiKit& kit, rv::Transform* root, GamePlayManager& gm);
    static EndDialog End(const UiKit& kit, rv::Transform* root, GamePlayManager& gm);
};

}  // namespace game
