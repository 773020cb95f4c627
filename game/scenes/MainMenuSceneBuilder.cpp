#include "game/scenes/MainMenuSceneBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ads/CoinPurchase.h"
#include "game/ads/RewardedVideoTimeManager.h"
#include "game/ads/WatchVideoManager.h"
#include "game/catalog/LocationLook.h"
#include "game/catalog/MenuCatalog.h"
#include "game/content/art/Icons.h"
#include "game/content/art/LocationPainter.h"
#include "game/core/GameLanguages.h"
#include "game/core/GameTags.h"
#include "game/core/SceneTextTranslator.h"
#include "game/core/events/LoopSounds.h"
#include "game/core/events/SoundController.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuBackButton.h"
#include "game/menus/MenuBuildKit.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/MenuPanelsBuilder.h"
#include "game/menus/MenuStateSection.h"
#include "game/menus/MenusTweenHolder.h"
#include "game/menus/SettingDialog.h"
#include "game/menus/TotalCurrency.h"
#include "game/scenes/MenuShellBuilder.h"
#include "game/scenes/ProgressPanelBuilder.h"
#include "game/ui/UiMirror.h"
#include "game/ui/UiSkin.h"

namespace game {

namespace {
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// Mode card signs, 128x128: a parking sign (white P on blue) and a shield.
rv::Image PaintModeSign(bool parking) {
    const int n = 128;
    rv::Image img(n, n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            uint8_t* p = img.At(x, y);
            const float u = (x + 0.5f) / n - 0.5f, v = (y + 0.5f) / n - 0.5f;  // -0.5..0.5, v down
            glm::vec4 col(0);
            if (parking) {
                const bool plate = std::max(std::abs(u), std::abs(v)) < 0.42f;
                // The P: a stem and a bowl (a ring cut to its right half).
                const bool stem = u > -0.2f && u < -0.07f && v > -0.28f && v < 0.3f;
                const float r = std::hypot(u + 0.07f, v + 0.1f);
                const bool bowl = u > -0.07f && r < 0.2f && r > 0.08f;
                const bool bar =
                    u > -0.2f && u < -0.07f && ((v > -0.3f && v < -0.18f) || (v > -0.02f && v < 0.1f));
                if (plate) col = {0.12f, 0.35f, 0.85f, 1};
                if (plate && (stem || bowl || bar)) col = {1, 1, 1, 1};
            } else {
                // A shield: straight top, sides curving to a point at the bottom.
                const float half =
                    v < 0 ? 0.36f : 0.36f * std::sqrt(std::max(0.0f, 1 - (v / 0.44f) * (v / 0.44f)));
                if (v > -0.38f && v < 0.44f && std::abs(u) < half) {
                    col = {0.95f, 0.75f, 0.2f, 1};
                    if (std::abs(u) < half - 0.06f && v > -0.32f && v < 0.38f) col = {0.2f, 0.55f, 0.9f, 1};
                    if (std::abs(u) < 0.04f && v > -0.32f && v < 0.36f) col = {1, 1, 1, 1};
                }
            }
            p[0] = Byte(col.r), p[1] = Byte(col.g), p[2] = Byte(col.b), p[3] = Byte(col.a);
        }
    }
    return img;
}
}  // namespace

rv::Image MainMenuSceneBuilder::LocationPicture(int index) {
    const LocationLook look = LocationLook::For(index);
    content::LocationScene scene;
    scene.land = look.style;
    scene.skyTop = look.skyTop;
    scene.skyHorizon = look.skyHorizon;
    scene.sunColor = look.sunColor;
    scene.sunAngles = {look.sunEuler.x, look.sunEuler.y};
    scene.cloudColor = look.cloudColor;
    scene.cloudCover = look.cloudCover;
    scene.cloudSeed = look.cloudSeed;
    return content::LocationPainter::Paint(scene, kLocationPicture.x, kLocationPicture.y);
}

void MainMenuSceneBuilder::RegisterSprites() {
    UiSkin::Install();
    for (const std::string& code : GameLanguages::Codes()) {
        const std::string name = "UI_Flag_" + code;
        if (!rv::ui::Sprite::Find(name))
            rv::ui::Sprite::CreateLazy(name, {128, 64}, [code] { return content::Icons::Flag(code, 128); });
    }
    // Painted when a card first shows them, not while the menu is built.
    if (!rv::ui::Sprite::Find("UI_ModeParking"))
        rv::ui::Sprite::CreateLazy("UI_ModeParking", {128, 128}, [] { return PaintModeSign(true); });
    if (!rv::ui::Sprite::Find("UI_ModeShield"))
        rv::ui::Sprite::CreateLazy("UI_ModeShield", {128, 128}, [] { return PaintModeSign(false); });
    // A picture of each location for its card, painted from the location's look.
    for (int i = 0; i < static_cast<int>(MenuCatalog::Locations().size()); ++i) {
        const std::string name = "UI_Location" + std::to_string(i);
        if (!rv::ui::Sprite::Find(name))
            rv::ui::Sprite::CreateLazy(name, kLocationPicture, [i] { return LocationPicture(i); });
    }
}

void MainMenuSceneBuilder::Build() {
    GameLanguages::EnsureLoaded();
    RegisterSprites();
    MenuStateSection::Install();

    rv::GameObject* sound = rv::GameObject::Create("SoundController");
    auto* player = sound->AddComponent<SoundController>();
    player->UseGameSounds();
    player->AddGameLoop(LoopSounds::MainMenuMusic, 0.45f);

    rv::GameObject* cam = rv::GameObject::Create("Main Camera");
    cam->SetTag(GameTags::MainCamera);
    cam->AddComponent<rv::Camera>();
    rv::GameObject* canvas = rv::GameObject::Create("Canvas");
    canvas->AddComponent<rv::ui::Canvas>();
    rv::Transform* root = canvas->transform();

    MenuBuildKit b;
    const auto& c = b.kit.colors();
    // A night-blue backdrop with a road running into the distance.
    rv::ui::Image* backdrop[] = {
        b.kit.ImageBox("Background", root, UiRect::Fill(), {0.06f, 0.09f, 0.2f, 1}),
        b.kit.ImageBox("Horizon", root, UiRect{{0, 0}, {1, 0.45f}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                       {0.1f, 0.14f, 0.27f, 1}),
        b.kit.ImageBox("Glow", root, UiRect::At(UiAnchor::Center, {0, 40}, {1400, 700}),
                       {0.35f, 0.5f, 1, 0.18f}, "UI_Glow")};
    for (rv::ui::Image* img : backdrop) img->raycastTarget = false;

    rv::GameObject* menuGo = rv::GameObject::Create("MainMenu");
    auto* menu = menuGo->AddComponent<MainMenu>();
    menu->Download_Bouns_Coins = 300;
    menuGo->AddComponent<MenuBackButton>();

    FreeCoinsParts freeCoins;
    MenuPanelsBuilder::MainPanel(b, root, *menu, freeCoins);
    MenuPanelsBuilder::ListPanels(b, root, *menu, freeCoins);
    ProgressPanelBuilder::Build(b, root, menu->MainMenu_Panel.Get()->transform());
    // The garage's 3D show room replaces the flat backdrop while the garage is up.
    if (auto* table = menu->CarSelectionPanel.Get()->GetComponent<GarageTurntable>())
        for (rv::ui::Image* img : backdrop) table->backdrop.push_back(img->gameObject());

    // The coin balance, over every panel but the dialogs.
    rv::GameObject* coins =
        b.kit.PanelBox("CoinPanel", root, UiRect::At(UiAnchor::TopRight, {-190, -56}, {330, 76}), c.slot, 35)
            ->gameObject();
    // The whole coin plate opens the coin store.
    b.Button("Btn_CoinBg", coins->transform(), UiRect::Centered({0, 0}, {330, 76}), "", {1, 1, 1, 0.01f});
    b.kit.Icon(coins->transform(), UiRect::At(UiAnchor::Left, {38, 0}, {52, 52}), "UI_Coin");
    auto* counter = rv::GameObject::Create("TotalCurrency")->AddComponent<TotalCurrency>();
    counter->firstTimeCash = kFirstTimeCash;
    counter->TotalCurrencytext =
        b.kit.Label("TotalCurrencytext", coins->transform(), UiRect::Centered({0, 0}, {170, 60}), "0",
                    {.size = 36, .color = c.gold});
    b.kit.Label("Plus", coins->transform(), UiRect::At(UiAnchor::Right, {-36, 0}, {50, 50}), "+",
                {.size = 44, .color = c.green});

    // The free-coins cool-down counts while the menu runs (and ends here if it ran out away);
    // the watch-video manager switches the free-coins buttons of the main menu and the store
    // between watch, no video and the countdown, and the store's entry asks for the video.
    rv::GameObject::Create("RewardedVideoTimeManager")->AddComponent<RewardedVideoTimeManager>();
    auto* watch = rv::GameObject::Create("WatchVideoManager")->AddComponent<WatchVideoManager>();
    watch->Btn_Menu_VideoAvialable = freeCoins.menuWatch;
    watch->Btn_Menu_NoAvaialable = freeCoins.menuNoVideo;
    watch->Btn_Menu_VideoDelay = freeCoins.menuDelay;
    watch->countdownmenu = freeCoins.menuCountdown;
    watch->Btn_Store_VideoAvailable = freeCoins.storeWatch;
    watch->Btn_Store_NoAvailable = freeCoins.storeNoVideo;
    watch->Btn_Store_VideoDelay = freeCoins.storeDelay;
    watch->countdown = freeCoins.storeCountdown;
    auto* purchase = rv::GameObject::Create("CoinPurchase")->AddComponent<CoinPurchase>();
    // Both the entry and its greyed twin ask (the greyed one tries again: a video may have
    // loaded since the buttons were last switched).
    for (rv::ui::Button* entry : {freeCoins.storeWatchButton, freeCoins.storeRetryButton})
        UiButtons::OnClick(entry, [purchase] { purchase->GetCoins(MenuButtons::kStoreWatch); });

    MenuPanelsBuilder::Settings(b, root, *menu);
    MenuPanelsBuilder::Dialogs(b, root, *menu);
    MenuPanelsBuilder::LoadingOverlays(b, root, *menu);
    MenuShellBuilder::Build(b, root, *menu);
    // Every flush-left or flush-right text of the scene is the settings' to fix in Arabic.
    if (auto* dialog = menu->SettingPanel.Get()->GetComponent<SettingDialog>()) dialog->arbValGO = b.rtl;

    auto* holder = menuGo->AddComponent<MenusTweenHolder>();
    holder->MenuTweens = b.tweens;
    SceneTextTranslator::TagScene();
    // Right-to-left languages read the menus mirrored (rows, back buttons, arrows).
    canvas->AddComponent<UiMirror>()->Follow();
}

}  // namespace game
