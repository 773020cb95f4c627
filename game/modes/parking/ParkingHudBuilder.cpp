// The parking HUD, laid out on the 1280x720 landscape canvas: the level plate at the top
// centre, coins at the top right (the pause button keeps the top left), the moves-left
// panel under the level plate, replay bottom left, skip bottom right, start bottom centre.
#include "game/modes/parking/ParkingHudBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/parking/LevelController.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiHud.h"
#include "game/ui/UiKit.h"

namespace game {

namespace {

// Builds one centred message box, hidden, and returns its GameObject so that the caller can switch
// box, title and text on or off together. Position and size are fixed here, so panels made by this
// function lie on the same spot and two active at once would overlap. The label offsets count from
// the middle of the box: title 45 above it, text 30 below.
rv::GameObject* HintPanel(const UiKit& kit, const char* name, rv::Transform* parent, const char* title,
                          const char* text) {
    rv::ui::Image* p =
        kit.PanelBox(name, parent, UiRect::At(UiAnchor::Center, {0, 40}, {640, 190}), kit.colors().panel, 24);
    // The box must not catch touches meant for what lies under it.
    p->raycastTarget = false;
    kit.Label("Title", p->transform(), UiRect::At(UiAnchor::Center, {0, 45}, {600, 60}), title,
              UiLabel{40, kit.colors().gold});
    kit.Label("Text", p->transform(), UiRect::At(UiAnchor::Center, {0, -30}, {600, 90}), text, UiLabel{28});
    p->gameObject()->SetActive(false);
    return p->gameObject();
}

}  // namespace

// Creates the widgets under one canvas and returns plain pointers to those the game changes later.
// The click handlers keep a reference to `lc`, so the controller has to live as long as the
// buttons can be pressed. Replay, undo, skip and start are still active on return; the scene then
// hides the first three itself.
ParkingHudObjects ParkingHudBuilder::Build(LevelController& lc) {
    UiKit kit;
    ParkingHudObjects o;
    o.canvas = kit.Fill("ParkingCanvas", nullptr);
    // The scene fetches this component through `o.canvas` to place the driving canvas one sorting
    // step above it, so it has to sit on this very object.
    o.canvas->AddComponent<rv::ui::Canvas>();
    rv::Transform* root = o.canvas->transform();
    const auto& c = kit.colors();

    // Level plate and coins.
    rv::ui::Image* plate =
        UiHud::Plate(kit, "LevelPlate", root, UiRect::At(UiAnchor::Top, {0, -46}, {300, 68}));
    plate->raycastTarget = false;
    // The text is only a starting value; the scene passes the label on to ParkingHud.
    o.levelText = kit.Label("LevelText", plate->transform(), UiRect::Fill(), "LEVEL 1", UiLabel{40, c.white});
    UiCounterParts coins =
        UiHud::CounterRow(kit, "CoinsPanel", root, UiRect::At(UiAnchor::TopRight, {-150, -46}, {240, 60}),
                          UiCounter{"CoinsText"});
    o.coinsText = coins.value;

    // Moves left on boss levels.
    rv::ui::Image* moves =
        kit.PanelBox("MovesPanel", root, UiRect::At(UiAnchor::Top, {0, -124}, {260, 64}), c.red, 32);
    moves->raycastTarget = false;
    kit.Label("MovesLabel", moves->transform(), UiRect::At(UiAnchor::Left, {80, 0}, {150, 56}), "MOVES",
              UiLabel{28});
    o.movesText = kit.Label("MovesText", moves->transform(), UiRect::At(UiAnchor::Right, {-60, 0}, {100, 56}),
                            "0", UiLabel{38, c.gold});
    o.movesPanel = moves->gameObject();
    // Hiding the panel object takes the caption and the number with it, so callers switch one
    // object and not three.
    o.movesPanel->SetActive(false);

    // Buttons.
    UiButtonParts replay =
        UiButtons::Button(kit, "Btn_Replay", root, UiRect::At(UiAnchor::BottomLeft, {120, 70}, {200, 80}),
                          "REPLAY", c.blue, UiButtonArt{nullptr, "UI_Retry"});
    // The handler runs long after Build has returned, so it may capture the controller but not
    // `kit` or `o`, which are locals here.
    UiButtons::OnClick(replay.button, [&lc] { lc.ReplayButton(); });
    o.replayButton = replay.root;
    // Replay sits at x 120 and undo at x 340, both 200 wide, which leaves a gap of 20 between
    // them. Widening either button means moving undo as well.
    UiButtonParts undo = UiButtons::Button(
        kit, "Btn_Undo", root, UiRect::At(UiAnchor::BottomLeft, {340, 70}, {200, 80}), "UNDO", c.blue);
    UiButtons::OnClick(undo.button, [&lc] { lc.UndoButton(); });
    o.undoButton = undo.root;
    UiButtonParts skip = UiButtons::Button(
        kit, "Btn_Skip", root, UiRect::At(UiAnchor::BottomRight, {-120, 70}, {200, 80}), "SKIP", c.grey);
    UiButtons::OnClick(skip.button, [&lc] { lc.SkipButton(); });
    o.skipButton = skip.root;
    UiButtonParts start = UiButtons::Button(
        kit, "Btn_Start", root, UiRect::At(UiAnchor::Bottom, {0, 80}, {320, 92}), "PLAY", c.green);
    UiButtons::OnClick(start.button, [&lc] { lc.StartButton(); });
    o.startButton = start.root;

    // The tutorial's hand: a hint line at the bottom while the first car waits.
    rv::ui::Image* hand =
        kit.PanelBox("TutorialHand", root, UiRect::At(UiAnchor::Top, {0, -124}, {560, 60}), c.hudBack, 30);
    hand->raycastTarget = false;
    kit.Label("Text", hand->transform(), UiRect::Fill(), "Swipe the car to drive it out!",
              UiLabel{30, c.gold});
    // This line has the same anchor and offset as the moves panel, so the two would cover each
    // other if both were shown.
    o.hand = hand->gameObject();
    o.hand->SetActive(false);

    o.bossHint = HintPanel(kit, "BossHint", root, "BOSS LEVEL", "Clear the lot before your moves run out!");
    o.policeHint =
        HintPanel(kit, "PoliceHint", root, "POLICE CAR", "Don't touch the police car or the level is lost!");
    o.constructionHint = HintPanel(kit, "ConstructionHint", root, "ROAD WORKER",
                                   "Mind the construction man: a bump ends the level!");

    // The win panel lets taps through: a tap anywhere goes on to the next level.
    rv::ui::Image* win =
        kit.PanelBox("WinPanel", root, UiRect::At(UiAnchor::Center, {0, 20}, {620, 360}), c.panel, 28);
    win->raycastTarget = false;
    o.winLevelText =
        kit.Label("WinLevelText", win->transform(), UiRect::At(UiAnchor::Center, {0, 120}, {580, 70}),
                  "LEVEL 1 CLEARED", UiLabel{44, c.white});
    // Three stars: the five-star art cut to its first three, the gold filled to the stars won.
    const UiRect stars = UiRect::At(UiAnchor::Center, {60, 50}, {300, 75});
    // Both star images use the same rect, so the gold stars lie exactly on the empty ones.
    rv::ui::Image* starsOff = kit.ImageBox("WinStarsOff", win->transform(), stars, c.white, "UI_StarsOff");
    starsOff->raycastTarget = false;
    starsOff->type = rv::ui::Image::Type::Filled;
    starsOff->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    // Three of five stars is 0.6 of the width: 180 of 300. The image is centred at x 60, so it
    // starts at -90 and the visible part ends at 90, which puts the three stars in the middle of
    // the panel.
    starsOff->SetFillAmount(0.6f);
    o.winStars = kit.ImageBox("WinStars", win->transform(), stars, c.white, "UI_StarsOn");
    o.winStars->raycastTarget = false;
    o.winStars->type = rv::ui::Image::Type::Filled;
    o.winStars->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    // Starts with no gold. Each star is worth 0.2 of the fill, so two stars are 0.4 and three are
    // 0.6; a larger value would show gold where no empty star lies beneath.
    o.winStars->SetFillAmount(0);
    kit.Icon(win->transform(), UiRect::At(UiAnchor::Center, {-70, -30}, {70, 70}), "UI_Coin", std::nullopt,
             "WinCoinIcon");
    o.winCoinsText =
        kit.Label("WinCoinsText", win->transform(), UiRect::At(UiAnchor::Center, {40, -30}, {200, 80}), "+14",
                  UiLabel{56, c.gold});
    kit.Label("WinTapText", win->transform(), UiRect::At(UiAnchor::Center, {0, -125}, {580, 50}),
              "Tap to continue", UiLabel{30, c.subtitle});
    o.winPanel = win->gameObject();
    o.winPanel->SetActive(false);

    // The level map: the cleared levels and the next, five to a row, with their stars; a
    // cleared one is played again by a tap.
    UiButtonParts map = UiButtons::Button(
        kit, "Btn_Map", root, UiRect::At(UiAnchor::TopLeft, {250, -46}, {180, 64}), "LEVELS", c.blue);
    UiButtons::OnClick(map.button, [&lc] { lc.ShowLevelMap(true); });
    o.mapButton = map.root;
    // Unlike the other panels built here, this one does not have its raycastTarget switched off.
    rv::ui::Image* panel =
        kit.PanelBox("LevelMap", root, UiRect::At(UiAnchor::Center, {0, 0}, {900, 600}), c.panel, 28);
    kit.Label("MapTitle", panel->transform(), UiRect::At(UiAnchor::Top, {0, -45}, {700, 60}), "LEVEL MAP",
              UiLabel{44, c.white});
    UiButtonParts close =
        UiButtons::Button(kit, "Btn_MapClose", panel->transform(),
                          UiRect::At(UiAnchor::Bottom, {0, 50}, {220, 70}), "CLOSE", c.grey);
    UiButtons::OnClick(close.button, [&lc] { lc.ShowLevelMap(false); });
    // The index ties a tile to its button call and to its place in `mapTiles`, which the scene
    // copies in the same order, so the order must be kept.
    for (int i = 0; i < LevelController::kMapTiles; ++i) {
        const int col = i % 5, row = i / 5;
        // Tile 7 is column 2, row 1, and lands at x 0, y 65. The five columns run from -320 to
        // 320, with gaps of 20 between tiles and 13 between rows. More than 20 tiles would start a
        // fifth row at y -250, on top of the CLOSE button.
        const glm::vec2 at{-320.0f + 160.0f * static_cast<float>(col),
                           170.0f - 105.0f * static_cast<float>(row)};
        UiButtonParts tile = UiButtons::Button(kit, "MapTile" + std::to_string(i), panel->transform(),
                                               UiRect::At(UiAnchor::Center, at, {140, 92}), "", c.blue);
        // `i` is captured by value, since a reference to the loop variable would be dead by the
        // time of the tap.
        UiButtons::OnClick(tile.button, [&lc, i] { lc.MapTileButton(i); });
        rv::ui::Text* number =
            kit.Label("Number", tile.transform(), UiRect::At(UiAnchor::Center, {0, 16}, {130, 50}), "1",
                      UiLabel{36, c.white});
        // The first three of the five-star art, as on the win panel.
        const UiRect stars = UiRect::At(UiAnchor::Center, {25, -24}, {125, 32});
        rv::ui::Image* off = kit.ImageBox("StarsOff", tile.transform(), stars, c.white, "UI_StarsOff");
        off->raycastTarget = false;
        off->type = rv::ui::Image::Type::Filled;
        off->fillMethod = rv::ui::Image::FillMethod::Horizontal;
        // The same cut as on the win panel: 75 of 125 stays visible, and the offset of 25 centres
        // it on the tile, from -37.5 to 37.5.
        off->SetFillAmount(0.6f);
        rv::ui::Image* on = kit.ImageBox("Stars", tile.transform(), stars, c.white, "UI_StarsOn");
        on->raycastTarget = false;
        on->type = rv::ui::Image::Type::Filled;
        on->fillMethod = rv::ui::Image::FillMethod::Horizontal;
        on->SetFillAmount(0);
        // Only the parts that change per level are handed out; the empty stars keep their fixed
        // fill.
        o.mapTiles.push_back({tile.root, number, on});
    }
    o.mapPanel = panel->gameObject();
    // Hidden as a whole, tiles and CLOSE button included, until the panel object is activated.
    o.mapPanel->SetActive(false);
    return o;
}

}  // namespace game
