// Toolkit declarations of pieces of the driving and highway HUD match the scene the scene
// builders make object for object: the same names, hierarchy, rects and looks, the same
// quads, and, where this machine can draw offscreen, the same pixels. A change to a
// builder's layout or to the toolkit that moves a widget shows up here.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/core/RunState.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/LocationScene.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiControls.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiHud.h"
#include "game/ui/UiSkin.h"
#include "kits/localization/LocalizedText.h"
#include "tests/engine/render/RenderTestScene.h"
#include "tests/game/ui/UiSnapshot.h"

using namespace game;

namespace {

using rv::GameObject;
using rv::Transform;
using namespace UiAnchor;

// Loads the Level1 scene afresh for each test as the reference and declares the same widgets with
// the toolkit under a canvas of its own. ExpectSame then compares the two trees, first as JSON
// snapshots and then as the quads they produce. PauseMenu and EndDialog hold the larger
// declarations, and the last test goes on to compare rendered frames.
class UiKitMatchesHud : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        rv::SceneManager::ClearRegistry();
        // These statics outlive an engine, so they are reset before the scene is built and not
        // after.
        GamePlayManager::ResetStatics();
        RunState::BeginRun();
        // The skin goes in before the location is built, so its sprites are registered by the time
        // widgets ask for them by name.
        rv::SceneManager::Register("Level1", [] {
            UiSkin::Install();
            LocationScene::Build(0);
        });
        ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
        // The null parent makes this a root object, which keeps the toolkit's tree apart from the
        // scene's own canvases.
        canvas = kit.Fill("ToolkitCanvas", nullptr);
        canvas->AddComponent<rv::ui::Canvas>();
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
    }
    // The dialogs start hidden, so a lookup limited to active objects would miss them.
    static GameObject* Old(const char* name) { return GameObject::FindIncludingInactive(name); }
    // Same objects, same quads.
    static void ExpectSame(GameObject* old, GameObject* made) {
        // A null ends this helper before Snapshot uses it, but the calling test goes on to its
        // next comparison.
        ASSERT_NE(old, nullptr);
        ASSERT_NE(made, nullptr);
        const nlohmann::json a = uitest::Snapshot(old), b = uitest::Snapshot(made);
        // On a mismatch, the JSON patch from old to toolkit names the objects and fields.
        EXPECT_EQ(a, b) << old->name() << ": " << nlohmann::json::diff(a, b).dump();
        // The snapshot covers the objects and their fields; the quads cover what is drawn from
        // them, including texture coordinates and rotation.
        const rv::ui::UiMesh qa = uitest::QuadsOf(old), qb = uitest::QuadsOf(made);
        ASSERT_EQ(qa.size(), qb.size()) << old->name();
        // Two empty meshes would compare equal, so at least one quad is required.
        EXPECT_GT(qa.size(), 0u);
        for (size_t i = 0; i < qa.size(); ++i) {
            // There is no tolerance here: even a rounding difference in a rect or a colour counts
            // as a mismatch.
            const bool same = qa[i].rect == qb[i].rect && qa[i].uv == qb[i].uv &&
                              qa[i].color == qb[i].color && qa[i].texture == qb[i].texture &&
                              qa[i].rotation == qb[i].rotation;
            // Only the first differing quad is reported, since one moved widget can shift many
            // quads after it.
            if (!same) {
                ADD_FAILURE() << old->name() << ": quad " << i << " of " << qa.size() << " differs";
                break;
            }
        }
    }
    Transform* Root() const { return canvas->transform(); }

    std::unique_ptr<rv::Engine> engine;
    UiKit kit;
    GameObject* canvas = nullptr;
};

// Declares the pause dialog. The order of the calls matters: it becomes the sibling order, in
// which earlier siblings are drawn first, so the two round backs must be made before the sound and
// music buttons that lie on them.
UiDialogParts PauseMenu(const UiKit& kit, Transform* root) {
    const UiStyle::Colors& c = kit.colors();
    UiDialogParts d = UiDialogs::Dialog(kit, "pauseMenu", root, {780, 610}, "PAUSED");
    Transform* pp = d.body();
    UiButtons::Button(kit, "Btn_Resume", pp, UiRect::Centered({0, 165}, {380, 84}), "RESUME", c.green,
                      {.icon = "UI_Play"});
    // Buttons 310 wide at a step of 350 leave a gap of 40 between them.
    UiDialogs::ButtonRow(
        kit, pp, -240, {310, 80}, 350,
        {{"Btn_Retry", "RESTART", c.blue, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
    // Both discs are decoration: with raycasts off, touches in this area are left to the smaller
    // button at the same centre.
    kit.ImageBox("SoundBack", pp, UiRect::Centered({-70, 60}, {100, 100}), c.slot, "UI_Round")
        ->raycastTarget = false;
    kit.ImageBox("MusicBack", pp, UiRect::Centered({70, 60}, {100, 100}), c.slot, "UI_Round")->raycastTarget =
        false;
    // Naming std::tuple on the first entry gives the list its element type, and the second pair of
    // braces is converted to it. The x values repeat those of the discs, which keeps each icon
    // centred on its own.
    for (auto [name, x, sprite] :
         {std::tuple{"soundImg", -70.0f, "UI_SoundOn"}, {"musicImg", 70.0f, "UI_MusicOn"}})
        UiButtons::Button(kit, name, pp, UiRect::Centered({x, 60}, {64, 64}), "", c.white, {.sprite = sprite})
            .background->preserveAspect = true;
    kit.Label("ControlsLabel", pp, UiRect::Centered({0, -18}, {600, 40}), "CONTROLS",
              {.size = kit.style().fonts.caption, .color = c.subtitle});
    // Three choices 150 wide at a step of 180 leave 30 between neighbours.
    UiControls::ChoiceRow(kit, pp, -105, {150, 118}, 180,
                          {{"BtnArrow", "ArrowImg", "ARROWS", "UI_ControlArrows"},
                           {"BtnSteering", "SteeringImg", "WHEEL", "UI_ControlSteering"},
                           {"BtnTilt", "TiltImg", "TILT", "UI_ControlTilt"}});
    // Made and then hidden: the scene has this object too, so leaving it out would change the
    // hierarchy.
    kit.Label("VrControlMessage", pp, UiRect::Centered({0, -180}, {700, 36}), "Tilt steering is used in VR",
              {.size = 24, .color = c.gold})
        ->gameObject()
        ->SetActive(false);
    // Hidden once everything is in place, as the scene's own dialog starts closed.
    d.root->SetActive(false);
    return d;
}

// Declares the end dialog. The tree comparison and the pixel comparison both build it from here,
// so a layout change in the scene builder has to be followed in this one place.
UiDialogParts EndDialog(const UiKit& kit, Transform* root) {
    const UiStyle::Colors& c = kit.colors();
    UiDialogParts d = UiDialogs::Dialog(kit, "endDialog", root, {680, 800}, "RUN OVER");
    // The last list holds the y position of each row: EARNED at 200 and TOTAL COINS at 130.
    UiHud::ValueRows(kit, d.body(),
                     {{"EarnedRow", "EarnedLabel", "score2Text", "EARNED", "0"},
                      {"TotalRow", "TotalLabel", "score1Text", "TOTAL COINS", "0"}},
                     {200, 130});
    // The run's figures, each with its (hidden) new-best mark.
    const char* stats[][2] = {{"DistanceRow", "DISTANCE"},
                              {"TopSpeedRow", "TOP SPEED"},
                              {"NearMissesRow", "NEAR MISSES"},
                              {"TimeRow", "TIME"}};
    for (int i = 0; i < 4; ++i) {
        // Rows go down from y 60 in steps of 46, to 60, 14, -32 and -78. At a height of 42 they
        // stay 4 apart.
        GameObject* row = kit.Box(stats[i][0], d.body(), UiRect::Centered({0, 60.0f - 46.0f * i}, {600, 42}));
        // The label covers x -300 to -40 and the value -40 to 140, so the two meet without
        // overlapping.
        kit.Label("Label", row->transform(), UiRect::Centered({-170, 0}, {260, 40}), stats[i][1],
                  {.size = 24, .color = c.subtitle, .align = rv::ui::TextAnchor::MiddleLeft});
        kit.Label("Value", row->transform(), UiRect::Centered({50, 0}, {180, 40}), "0",
                  {.size = 26, .align = rv::ui::TextAnchor::MiddleRight});
        kit.Label("NewBest", row->transform(), UiRect::Centered({230, 0}, {170, 40}), "NEW BEST",
                  {.size = 20, .color = c.gold})
            ->gameObject()
            ->SetActive(false);
    }
    // The three missions, their texts tagged for the translator and filled at the run end.
    for (int i = 0; i < 3; ++i) {
        // Mission rows sit at y -125, -159 and -193, each 32 high, with 2 between them.
        GameObject* row = kit.Box("MissionRow" + std::to_string(i), d.body(),
                                  UiRect::Centered({0, -125.0f - 34.0f * i}, {600, 32}));
        // This text covers x -300 to 120 and the progress text starts right there, reaching to
        // 300. The text is empty and all three rows carry the same key when built.
        kit.Label("Mission", row->transform(), UiRect::Centered({-90, 0}, {420, 32}), "",
                  {.size = 20, .color = c.subtitle, .align = rv::ui::TextAnchor::MiddleLeft})
            ->gameObject()
            ->AddComponent<rv::loc::LocalizedText>()
            ->key = "Missions/DriveTwoWay";
        kit.Label("Progress", row->transform(), UiRect::Centered({210, 0}, {180, 32}), "",
                  {.size = 20, .align = rv::ui::TextAnchor::MiddleRight});
    }
    UiDialogs::ButtonRow(
        kit, d.body(), -260, {260, 84}, 300,
        {{"Btn_Retry", "RETRY", c.green, "UI_Retry"}, {"Btn_Menu", "MENU", c.grey, "UI_Home"}});
    d.root->SetActive(false);
    return d;
}

TEST_F(UiKitMatchesHud, DialogsMatchThePauseReviveAndEndDialogs) {
    ExpectSame(Old("pauseMenu"), PauseMenu(kit, Root()).root);

    UiDialogParts revive = UiDialogs::Dialog(kit, "RevieDialouge", Root(), {640, 420}, "CONTINUE?");
    kit.Label("Text", revive.body(), UiRect::Centered({0, 55}, {560, 50}), "Watch a video to keep driving",
              {.size = kit.style().fonts.touchCaption});
    // The closing 4 is the margin of the back around the fill: 4 on each side turns 500 by 34 into
    // 508 by 42.
    UiHud::Bar(kit, "LifeChanceBack", "LifeChance", revive.body(), UiRect::Centered({0, -15}, {500, 34}), 4);
    UiButtons::Button(kit, "Btn_Revive", revive.body(), UiRect::Centered({0, -120}, {360, 90}), "REVIVE",
                      kit.colors().green, {.icon = "UI_Video"});
    // The scene's dialog is hidden as well, so this one is hidden before the two are compared.
    revive.root->SetActive(false);
    ExpectSame(Old("RevieDialouge"), revive.root);

    ExpectSame(Old("endDialog"), EndDialog(kit, Root()).root);
}

TEST_F(UiKitMatchesHud, HudPiecesMatchTheDrivingHud) {
    const UiStyle::Colors& c = kit.colors();
    // Fill stretches this object over the whole canvas, so the corner and edge anchors below still
    // refer to the full area. The same goes for gameControllerGO further down.
    GameObject* hud = kit.Fill("HUD", Root());
    Transform* h = hud->transform();
    rv::ui::Image* clock = UiHud::Plate(kit, "ClockPanel", h, UiRect::At(Top, {0, -44}, {240, 60}));
    kit.Label("timeCountText", clock->transform(), UiRect::Centered({0, 0}, {230, 56}), "00:00:00",
              {.size = kit.style().fonts.value});
    ExpectSame(Old("ClockPanel"), clock->gameObject());
    ExpectSame(Old("ScorePanel"),
               UiHud::CounterRow(kit, "ScorePanel", h, UiRect::At(TopRight, {-150, -44}, {240, 60}),
                                 {.valueName = "score3Text"})
                   .root);
    ExpectSame(Old("Btn_Pause"),
               UiButtons::Button(kit, "Btn_Pause", h, UiRect::At(TopLeft, {64, -64}, {92, 92}), "", c.disc,
                                 {.sprite = "UI_Round", .icon = "UI_Pause"})
                   .root);
    GameObject* pad = kit.Fill("gameControllerGO", h);
    // After the rect come the caption, the key, the alternative key and the sprite. An empty
    // caption makes no text object, and the handbrake below passes a null where it has no
    // alternative key.
    ExpectSame(Old("leftButton"), UiButtons::Touch(kit, "leftButton", pad->transform(),
                                                   UiRect::At(BottomLeft, {110, 120}, {150, 150}), "", "Left",
                                                   "A", "UI_ArrowLeft")
                                      .root);
    ExpectSame(Old("handbrakeButton"), UiButtons::Touch(kit, "handbrakeButton", pad->transform(),
                                                        UiRect::At(BottomRight, {-290, 290}, {110, 110}),
                                                        "HAND", "Space", nullptr, "UI_Round", c.hand)
                                           .root);
    // The closing false turns raycasts off, so the shade dims the screen without catching touches.
    rv::ui::Image* shade = UiDialogs::Overlay(kit, "loadingAdsGo", Root(), c.shade, false);
    kit.Label("Text", shade->transform(), UiRect::At(BottomRight, {-160, 40}, {300, 50}), "Loading...",
              {.size = kit.style().fonts.touchCaption});
    rv::GameObject* oldLoading = Old("loadingAdsGo");
    ASSERT_NE(oldLoading, nullptr);
    shade->gameObject()->SetActive(false);
    // The old overlay also carries its self-hiding behaviour; compare the widgets only.
    EXPECT_EQ(uitest::Snapshot(oldLoading)["children"], uitest::Snapshot(shade->gameObject())["children"]);
    // Components are compared by position: entry 1 is the shade's image, which leaves the extra
    // behaviour on the old overlay out of the check.
    EXPECT_EQ(uitest::Snapshot(oldLoading)["components"][1],
              uitest::Snapshot(shade->gameObject())["components"][1]);
}

TEST_F(UiKitMatchesHud, RoundButtonsAndTheFlashMatchTheHighwayHud) {
    ExpectSame(Old("Btn_ResetCar"),
               UiButtons::Round(kit, "Btn_ResetCar", Root(), TopLeft, {64, -170}, "Reset", "UI_Retry").root);
    ExpectSame(Old("Btn_Mute"),
               UiButtons::Round(kit, "Btn_Mute", Root(), TopLeft, {64, -262}, "Mute", "UI_SoundOn").root);
    // The near-miss flash: the light label look.
    GameObject* flash = kit.Box("FlashText", Root(), UiRect::Centered({0, 0}, {400, 90}));
    // The text goes on the box itself and not on a child object, so it can be compared as a
    // component of FlashText.
    kit.AddText(
        flash, " ",
        {.size = kit.style().fonts.flash, .color = kit.colors().flash, .look = &kit.style().lightLabel});
    const nlohmann::json a = uitest::Snapshot(Old("FlashText")), b = uitest::Snapshot(flash);
    // Only this one component is compared; the flash's other components and its quads are not part
    // of this check.
    EXPECT_EQ(a["components"][1], b["components"][1]) << a.dump(1) << b.dump(1);
}

// Renders three frames by the same route: the scene's dialog, the toolkit's dialog and an object
// with nothing in it. The first two must match, and the third shows that they weren't simply
// blank.
TEST_F(UiKitMatchesHud, TheEndDialogDrawsTheSamePixelsOffscreen) {
    // Both systems are added here and not in SetUp, so the other tests need no graphics context.
    // The engine takes ownership; the raw pointers are good only as long as it lives.
    auto* ui = static_cast<rv::ui::UiSystem*>(engine->AddSystem(std::make_unique<rv::ui::UiSystem>()));
    auto* rs = static_cast<rv::RenderSystem*>(engine->AddSystem(std::make_unique<rv::RenderSystem>()));
    // This has to succeed before anything is drawn. A machine without a suitable context skips the
    // test and doesn't fail it.
    if (!rs->EnsureOffscreen({1280, 720}))
        GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    GameObject* made = EndDialog(kit, Root()).root;
    GameObject* old = Old("endDialog");
    // Only the dialog on screen, no 3D: every camera off.
    for (rv::Camera* cam : GameObject::FindObjectsOfType<rv::Camera>()) cam->SetEnabled(false);
    // Hides every child of every canvas, shows just the given object, draws and reads back one
    // frame, then hides the object again so the next call starts from the same state.
    auto frame = [&](GameObject* show) {
        // Collected in full before anything is switched off, so hiding one canvas's children can't
        // change which canvases are found.
        std::vector<GameObject*> canvases;
        for (rv::ui::Canvas* cv : GameObject::FindObjectsOfType<rv::ui::Canvas>())
            canvases.push_back(cv->gameObject());
        for (GameObject* cv : canvases)
            for (int i = 0; i < cv->transform()->childCount(); ++i)
                cv->transform()->GetChild(i)->gameObject()->SetActive(false);
        show->SetActive(true);
        ui->Render();
        rs->Render();
        rv::Image img;
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void and
        // this lambda returns the image.
        EXPECT_TRUE(rs->ReadFrame(img));
        show->SetActive(false);
        return img;
    };
    const rv::Image a = frame(old), b = frame(made);
    // Checked first, because the comparison below covers x from 0 to a.width in both images.
    ASSERT_EQ(a.width, b.width);
    EXPECT_EQ(rvtest::DifferentFraction(a, b, 0, a.width), 0.0);
    // And it did draw a dialog: the panel's colour differs from the empty frame's.
    GameObject* none = kit.Fill("Nothing", Root());
    // A childless object goes through the same steps, so what differs from this frame comes from
    // the dialog. More than a fifth of the picture has to change.
    const rv::Image empty = frame(none);
    EXPECT_GT(rvtest::DifferentFraction(a, empty, 0, a.width), 0.2);
}

}  // namespace
