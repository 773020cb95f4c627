// The end-of-run coin doubling under "DoubleCoin" (KestorDoubleCoin on it): the offer
// "DoubleCoinDialouge" (collect or watch a video for double), the "finishMenu" with the
// coins earned and in total, and the two error dialogs the video can end in
// ("RewardErrorDialouge", "WifiErrorDialouge", under the canvas, closing themselves).
#pragma once

namespace game {

class UiKit;
class GamePlayManager;
class KestorDoubleCoin;

}  // namespace game
namespace rv {
class GameObject;
class Transform;
}  // namespace rv

namespace game {

struct DoubleCoinPanel {
    rv::GameObject* DoubleCoin = nullptr;  // inactive
    KestorDoubleCoin* kestorDoubleCoin = nullptr;
    rv::GameObject* finishMenu = nullptr;
    rv::GameObject* RewardErrorDialouge = nullptr;
    rv::GameObject* WifiErrorDialouge = nullptr;
};

class DoubleCoinBuilder {
public:
    // Builds and wires the KestorDoubleCoin fields; retry and menu call `gm`.
    static DoubleCoinPanel Build(const UiKit& kit, rv::Transform* root, GamePlayManager& gm);
};

}  // namespace game
