// Coin doubling offer, finish menu and the video's error dialogs.
#include "game/scenes/DoubleCoinBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/KestorDoubleCoin.h"
#include "game/ads/KestorSelfDisable.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/SetSpecificFalse.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiHud.h"

namespace game {

using rv::GameObject;
using rv::Transform;

namespace {
// One of the offer's two big buttons: a caption on top and the coins it gives.
struct OfferChoice {
    // Handed back so that the caller can attach the click and pass the score text on to
    // KestorDoubleCoin.
    rv::ui::Button* button = nullptr;
    rv::ui::Text* score = nullptr;
};
// `x` is the button's centre across the panel. At -160 and 160 with a width of 280, the two
// buttons run from -300 to -20 and from 20 to 300, leaving a gap of 40.
OfferChoice Choice(const UiKit& kit, const char* name, Transform* panel, float x, glm::vec4 color,
                   const char* caption, const char* scoreName) {
    // The button's own text is left empty because the caption and the score are separate labels,
    // each with its own size and place.
    UiButtonParts b = UiButtons::Button(kit, name, panel, UiRect::Centered({x, -60}, {280, 150}), "", color);
    kit.Label("Caption", b.transform(), UiRect::At(UiAnchor::Top, {0, -30}, {260, 40}), caption,
              {.size = kit.style().fonts.caption});
    rv::ui::Text* score = kit.Label(scoreName, b.transform(), UiRect::Centered({0, -15}, {260, 70}), "0",
                                    {.size = 48, .color = kit.colors().gold});
    return {b.button, score};
}

// Builds the offer and gives `dc` the two score texts. The click handlers hold a reference to the
// component itself, so they stay valid after this function returns but need `dc` to live as long
// as the buttons. The finish menu switches itself off at the end of its builder; this dialog does
// not, and is hidden at first only through its parent, which Build turns off.
GameObject* Offer(const UiKit& kit, Transform* parent, KestorDoubleCoin& dc) {
    UiDialogParts d = UiDialogs::Dialog(kit, "DoubleCoinDialouge", parent, {700, 460}, "DOUBLE YOUR COINS?");
    const OfferChoice single =
        Choice(kit, "Btn_Single", d.body(), -160, kit.colors().grey, "COLLECT", "SingleScore");
    dc.SingleScore = single.score;
    UiButtons::OnClick(single.button, [&dc] { dc.CancelDialouge(); });
    const OfferChoice dbl =
        Choice(kit, "Btn_DoubleCoin", d.body(), 160, kit.colors().green, "WATCH VIDEO", "DoubleScore");
    dc.DoubleScore = dbl.score;
    UiButtons::OnClick(dbl.button, [&dc] { dc.WatchVideoDoublCoin(); });
    d.root->AddComponent<KestorSelfDisable>();
    return d.root;
}

// Builds the end-of-run menu. KestorDoubleCoin gets the texts and the best-score label, while the
// two buttons go straight to the GamePlayManager, which must therefore outlive them.
GameObject* FinishMenu(const UiKit& kit, Transform* parent, KestorDoubleCoin& dc, GamePlayManager& gm) {
    const UiStyle::Colors& c = kit.colors();
    UiDialogParts d = UiDialogs::Dialog(kit, "finishMenu", parent, {680, 500}, "RUN COMPLETE");
    Transform* fp = d.body();
    // The texts come back in the order of the rows listed here: 0 is the earned coins, 1 the
    // total. Reordering the rows means changing the two assignments below.
    const auto values =
        UiHud::ValueRows(kit, fp,
                         {{"EarnedRow", "EarnedLabel", "GameCompleteEarnScore", "EARNED", ""},
                          {"TotalRow", "TotalLabel", "GameCompleteTotalScore", "TOTAL COINS", "0"}},
                         {80, 10});
    dc.GameCompleteEarnScore = values[0];
    dc.GameCompleteTotalScore = values[1];
    // In the strip between the title bar and the coin rows (not over the title), shrinking into
    // it in a longer language.
    rv::ui::Text* best = kit.Label("TopScore", fp, UiRect::At(UiAnchor::Top, {0, -113}, {560, 44}),
                                   "NEW BEST!", {.size = 28, .color = c.gold});
    best->resizeTextForBestFit = true, best->resizeTextMaxSize = 28, best->resizeTextMinSize = 14;
    // Without wrapping the text stays on one line, so a long translation is fitted by size alone,
    // between 28 and 14.
    best->wrap = false;
    GameObject* top = best->gameObject();
    // Hidden until a run earns it; the object is passed to `dc` so that the label can be shown
    // apart from the rest of the menu.
    top->SetActive(false);
    dc.TopScore = top;
    const auto row = UiDialogs::ButtonRow(
        kit, fp, -150, {260, 84}, 300,
        {{"Btn_Retry", "RETRY", c.green, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
    // Indexes follow the button list above: 0 is retry, 1 is menu.
    UiButtons::OnClick(row[0].button, [&gm] { gm.Retry(); });
    UiButtons::OnClick(row[1].button, [&gm] { gm.MenuMethod(); });
    d.root->SetActive(false);
    return d.root;
}

// A message, not a choice: it takes no touches, so the finish menu under it stays usable.
// It closes itself after two seconds of real time.
GameObject* ErrorDialog(const UiKit& kit, Transform* root, const char* name, const char* message) {
    UiDialogParts d = UiDialogs::Dialog(kit, name, root, {640, 300}, "SORRY");
    // Both images have to let touches through; either one left as a target would block the buttons
    // beneath it.
    d.backdrop->raycastTarget = false;
    d.panelImage->raycastTarget = false;
    kit.Label("Text", d.body(), UiRect::Centered({0, -20}, {580, 100}), message,
              {.size = kit.style().fonts.body});
    // The timer sits on the dialog's root and has that same root as its target, so the dialog
    // needs no outside code to close it.
    auto* close = d.root->AddComponent<SetSpecificFalse>();
    close->targetGO = d.root;
    close->FalseTimeEnable = 2;
    close->statusEnable = false;
    d.root->SetActive(false);
    return d.root;
}
}  // namespace

// Puts the panel together and returns its parts. The KestorDoubleCoin component comes first
// because the offer and finish menu builders store their texts in it and bind their buttons to it.
// The references to the dialogs are then filled in, and the whole panel is switched off last.
DoubleCoinPanel DoubleCoinBuilder::Build(const UiKit& kit, Transform* root, GamePlayManager& gm) {
    DoubleCoinPanel p;
    p.DoubleCoin = kit.Fill("DoubleCoin", root);
    p.kestorDoubleCoin = p.DoubleCoin->AddComponent<KestorDoubleCoin>();
    KestorDoubleCoin& dc = *p.kestorDoubleCoin;
    dc.DoubleCoinDialouge = Offer(kit, p.DoubleCoin->transform(), dc);
    // The offer and the finish menu are both children of DoubleCoin, so neither can show until
    // that object is active, whatever their own state.
    p.finishMenu = FinishMenu(kit, p.DoubleCoin->transform(), dc, gm);
    dc.finishMenu = p.finishMenu;
    // The error dialogs hang from `root` rather than DoubleCoin, so they can show whether or not
    // that panel is active.
    p.RewardErrorDialouge = ErrorDialog(kit, root, "RewardErrorDialouge", "No video is available right now");
    p.WifiErrorDialouge = ErrorDialog(kit, root, "WifiErrorDialouge", "No internet connection");
    // The component needs its own references to the dialogs, besides those returned to the caller
    // in `p`.
    dc.RewardErrorDialouge = p.RewardErrorDialouge;
    dc.WifiErrorDialouge = p.WifiErrorDialouge;
    p.DoubleCoin->SetActive(false);
    return p;
}

}  // namespace game
