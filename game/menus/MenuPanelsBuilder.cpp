// Layout is in canvas units of the 1280x720 reference; panels fill the screen and keep
// their contents centred, so wider or taller screens only add margin.
#include "game/menus/MenuPanelsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/ExitGame.h"
#include "game/catalog/MenuCatalog.h"
#include "game/core/GameKeys.h"
#include "game/core/GameLanguages.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/NoxButton.h"
#include "game/core/events/NoxEvents.h"
#include "game/menus/CarSelection.h"
#include "game/menus/ControlsPanelBuilder.h"
#include "game/menus/GameModeSelection.h"
#include "game/menus/GamePlayModeSelection.h"
#include "game/menus/GarageShopBuilder.h"
#include "game/menus/GarageTurntable.h"
#include "game/menus/GraphicsPanelBuilder.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuBuildKit.h"
#include "game/menus/MenuButtons.h"
#include "game/menus/MenuCardName.h"
#include "game/menus/MenuLevelManager.h"
#include "game/menus/RecordsPanel.h"
#include "game/menus/SettingDialog.h"
#include "game/menus/blinkingText.h"
#include "game/ui/UiCards.h"
#include "game/ui/UiControls.h"
#include "game/ui/UiTextFit.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"

namespace game {

using glm::vec2;
using glm::vec4;
using rv::GameObject;
using rv::Transform;

namespace {
const vec4 kWhite{1};

// Builds a card that is never locked. The title is looked up from key at once and the same label
// is then tagged with that key, so the text stays tied to its translation entry and is not a fixed
// string. A null picture is a valid argument: ListPanels passes one for a mode whose sign is not
// registered.
UiCardParts Card(MenuBuildKit& b, const std::string& name, Transform* parent, const UiRect& rect,
                 const std::string& key, const char* picture, const std::string& price, vec4 tint,
                 const std::string& arg = "") {
    UiCard c{.title = rv::loc::Localization::Get(key),
             .picture = picture,
             .price = price,
             .locked = false,
             .color = tint,
             .make = &MenuBuildKit::MakeNox};
    UiCardParts p = UiCards::Card(b.kit, name, parent, rect, c);
    // The tag has to carry the same key that gave the title its text above; with a different one
    // the label would hold one string and be bound to another.
    b.Tag(p.title, key, arg);
    return p;
}

// A location card's picture: the sprite its entry names, else the one painted from its look.
std::string LocationPicture(const MenuCatalogItem& location, int index) {
    // The painted name follows the catalogue position, so index 2 gives "UI_Location2". Reordering
    // the catalogue therefore changes which painted picture a location falls back to.
    const std::string painted = "UI_Location" + std::to_string(index);
    // An entry with no picture name goes silently to the painted one. Only a name that is given
    // but not registered is logged, since that points to a mistake in the catalogue.
    if (!location.picture.empty()) {
        if (rv::ui::Sprite::Find(location.picture)) return location.picture;
        rv::Log::Warn("Location catalogue: no picture \"{}\" for {}; showing its painted one",
                      location.picture, location.name);
    }
    // The last resort is a general menu sprite, so the caller gets a non-empty name even when
    // neither the entry's own picture nor the painted one is registered.
    return rv::ui::Sprite::Find(painted) ? painted : "UI_Home";
}
}  // namespace

// Builds the start panel and records its parts as it goes: the panels in m, the three free-coins
// states and the countdown in fc. The handler set here holds a plain pointer to m, so the MainMenu
// has to outlive these buttons.
void MenuPanelsBuilder::MainPanel(MenuBuildKit& b, Transform* root, MainMenu& m, FreeCoinsParts& fc) {
    const auto& c = b.kit.colors();
    GameObject* panel = b.kit.Fill("MainMenu_Panel", root);
    m.MainMenu_Panel = panel;
    Transform* p = panel->transform();
    // Texts made through b.kit.Label are literal and stay the same in each language, as this title
    // does. Those made through b.Label take a localization key, as the tagline below does.
    rv::ui::Text* title = b.kit.Label("Title", p, UiRect::At(UiAnchor::Top, {0, -150}, {1000, 130}),
                                      "ROADVANE", {.size = 110, .color = c.gold});
    b.Pop(title->gameObject(), MainMenu::kMainMenuTween, 0.7f);
    b.Label("Tagline", p, UiRect::At(UiAnchor::Top, {0, -235}, {900, 44}), "Menu/Tagline",
            {.size = 28, .color = c.subtitle});
    UiButtonParts play = b.Button(MenuButtons::kPlay, p, UiRect::Centered({0, -10}, {420, 120}),
                                  "Common/Button_Play", c.green, "UI_Play");
    // The best-fit ceiling has to rise together with the font size, otherwise fitting would hold
    // the caption at the old maximum. The comma keeps both assignments under the one null check.
    if (play.caption) play.caption->fontSize = 48, play.caption->resizeTextMaxSize = 48;
    b.Pop(play.root, MainMenu::kMainMenuTween, 0.6f);
    // The row of secondary buttons under the play button.
    struct Row {
        const char* name;
        const char* key;
        const char* icon;
        vec4 color;
    };
    // The order here is the order on screen from left to right. These buttons get a name but no
    // click handler in this function, so the MenuButtons constant is what identifies a press.
    const Row row[] = {{MenuButtons::kGarage, "Menu/Button_Garage", "UI_Wheel", c.blue},
                       {MenuButtons::kSettings, "Menu/Button_Settings", "UI_Settings", c.grey},
                       {MenuButtons::kRateUs, "Menu/Button_Rate", "UI_StarsOn", c.grey},
                       {MenuButtons::kQuit, "Menu/Button_Quit", "UI_Back", c.red}};
    // Centres fall at -375, -125, 125 and 375. With 230-wide buttons that leaves gaps of 20 and
    // keeps the row centred. A fifth entry needs both this bound and the starting x changed.
    for (int i = 0; i < 4; ++i) {
        UiButtonParts bp = b.Button(row[i].name, p, UiRect::Centered({-375.0f + 250.0f * i, -185}, {230, 84}),
                                    row[i].key, row[i].color, row[i].icon);
        // The last argument grows from 0 to 0.12 along the row, so the buttons do not all get the
        // same slide. They share the tween name with the title and the play button, which keeps
        // the panel's animations in one group.
        b.Slide(bp.root, MainMenu::kMainMenuTween, {0, -80}, 0.04f * i);
    }
    // Free coins: the video offer. While no video is known to be ready the button is grey
    // (a press tries again), and during the cool-down a plate with the countdown covers it.
    const UiRect freeCoins = UiRect::At(UiAnchor::TopLeft, {170, -60}, {300, 72});
    // This button, the grey one and the cool-down plate all use the freeCoins rectangle, so they
    // lie exactly on top of each other and just one of them should be active at a time.
    UiButtonParts video = b.Button(MenuButtons::kFreeCoins, p, freeCoins, "Menu/Button_FreeCoins",
                                   c.gold * vec4(0.8f, 0.6f, 0.2f, 1), "UI_Video");
    fc.menuWatch = video.root;
    // A "+500" badge beside it blinks for attention (clear of the button's edge).
    rv::ui::Text* badge = b.kit.Label("Badge", p, UiRect::At(UiAnchor::TopLeft, {370, -60}, {80, 40}), "+500",
                                      {.size = 26, .color = c.gold});
    auto* blink = panel->AddComponent<blinkingText>();
    blink->targettext.push_back(badge);
    // The click handler copies this pointer, so it does not depend on anything local to this
    // function.
    MainMenu* menu = &m;
    UiButtonParts none = b.Button(MenuButtons::kFreeCoinsNoVideo, p, freeCoins, "Menu/Button_FreeCoins",
                                  c.grey * vec4(0.7f, 0.7f, 0.7f, 1), "UI_Video");
    // Unlike its neighbours, this button is wired directly: pressing it asks for the video again
    // through the same call that the reward offer's button uses in Dialogs.
    UiButtons::OnClick(none.button, [menu] { menu->WatchRewardforCoins(); });
    fc.menuNoVideo = none.root;
    // The panel starts in the watch state: this button and the plate below are switched off, and
    // fc keeps all three roots so that the state can be changed later.
    none.root->SetActive(false);
    // The slot colour is taken with its alpha forced to 1, so nothing beneath the plate shows
    // through.
    rv::ui::Image* delay =
        b.kit.PanelBox("Btn_Menu_VideoDelay", p, freeCoins, vec4(glm::vec3(c.slot), 1), 36);
    b.kit.Icon(delay->transform(), UiRect::At(UiAnchor::Left, {36, 0}, {44, 44}), "UI_Video",
               vec4(1, 1, 1, 0.45f));
    // The caption shrinks to its room (long in some languages); the countdown keeps its own.
    rv::ui::Text* next = b.Label("Caption", delay->transform(), UiRect::Centered({-20, 0}, {132, 56}),
                                 "Reward/NextVideo", {.size = 20, .color = c.subtitle});
    if (next) next->resizeTextForBestFit = true, next->resizeTextMaxSize = 20, next->resizeTextMinSize = 11;
    // "02:00" is only the starting text. The label is kept in fc so that the remaining time can be
    // written into it.
    fc.menuCountdown =
        b.kit.Label("countdownmenu", delay->transform(), UiRect::At(UiAnchor::Right, {-50, 0}, {92, 56}),
                    "02:00", {.size = 30, .color = c.gold});
    fc.menuDelay = delay->gameObject();
    fc.menuDelay->SetActive(false);
    b.Button(MenuButtons::kVrMode, p, UiRect::At(UiAnchor::BottomRight, {-130, 50}, {220, 64}),
             "Menu/Button_VrMode", c.grey);
    b.Button(MenuButtons::kRecords, p, UiRect::At(UiAnchor::TopLeft, {170, -230}, {300, 64}), "Records/Title",
             c.grey, "UI_StarsOn");
    // The records panel is parented to root, beside the main panel and not inside it, so hiding
    // the main panel does not hide the records as well.
    m.RecordsPanel = RecordsPanel::Build(b, root, MainMenu::kRecordsTween);
}

// Builds the mode, garage, location, store and play set-up panels, in that order. The location
// panel has to come before the play set-up, because the two are linked to each other. The whole
// method has to run before Dialogs, which looks up the GamePlayModeSelection created here.
void MenuPanelsBuilder::ListPanels(MenuBuildKit& b, Transform* root, MainMenu& m, FreeCoinsParts& fc) {
    const auto& c = b.kit.colors();
    // Mode selection: one card per mode, named by its mode id (2 and 3 play as 0).
    GameObject* modes = b.Panel("GameModeSelectionPanel", root, "Modes/Title", MenuButtons::kBackFromModes,
                                MainMenu::kModeTween);
    m.GameModeSelectionPanel = modes;
    auto* modeSel = modes->AddComponent<GameModeSelection>();
    // Seven slots let the list be indexed directly by mode id, 0 to 6. Slots 2 and 3 have no card,
    // so their SelecterImage is not set here; code that walks the list has to allow for that.
    modeSel->AllGameModes.resize(7);
    Transform* mb = modes->transform()->Find("Body");
    // The ids, keys, tints and icons are parallel arrays read with the same i. A new mode has to
    // be inserted at the same position in all four, the loop bound raised and, for an id above 6,
    // the list made longer.
    const int modeIds[] = {0, 1, 4, 5, 6};
    const char* modeKeys[] = {"Modes/OneWay", "Modes/TwoWay", "Modes/Shield", "Modes/Zombie",
                              "Modes/Parking"};
    const vec4 modeTints[] = {c.blue, c.green, c.gold * vec4(0.85f, 0.7f, 0.3f, 1), c.red, c.grey};
    // Each card shows what it plays: a one-way and a two-way road, the shield, a zombie and
    // the parking sign. The shield and parking signs are painted by the scene builder; a
    // plain card colour stands in for a picture that is not registered.
    auto sign = [](const char* painted) { return rv::ui::Sprite::Find(painted) ? painted : nullptr; };
    const char* modeIcons[] = {sign("UI_ModeOneWay"), sign("UI_ModeTwoWay"), sign("UI_ModeShield"),
                               sign("UI_ModeZombie"), sign("UI_ModeParking")};
    // Card centres run -480, -240, 0, 240, 480. Cards are 220 wide, so they stand 20 apart.
    for (int i = 0; i < 5; ++i) {
        // The card is named after the mode id and not its position: the third card, i = 2, is
        // built with id 4. Anything that reads the id back from the name relies on this.
        UiCardParts card = Card(b, MenuCardName::Of("ModeCard", modeIds[i]), mb,
                                UiRect::Centered({-480.0f + 240.0f * i, 10}, {220, 300}), modeKeys[i],
                                modeIcons[i], "", modeTints[i] * vec4(0.7f, 0.7f, 0.7f, 1));
        // The card reaches 150 below its centre, so this 10-high bar, from -165 to -155, sits just
        // under the bottom edge and does not cover the picture or title.
        rv::ui::Image* mark = b.kit.PanelBox("SelecterImage", card.root->transform(),
                                             UiRect::Centered({0, -160}, {160, 10}), c.gold, 5);
        mark->raycastTarget = false;
        // Stored under the id, so the shield card's mark goes to slot 4 although it is the third
        // one built.
        modeSel->AllGameModes[static_cast<size_t>(modeIds[i])].SelecterImage = mark->gameObject();
    }
    // Under the parking card (below its mark): straight to the level map, to replay a cleared
    // level or go on.
    b.Button(MenuButtons::kParkingLevels, mb, UiRect::Centered({480, -210}, {200, 60}), "Parking/Levels",
             c.blue);

    // Garage: the shown car turns on its platform behind the panel; its card carries name,
    // price and lock, and the arrows browse.
    GameObject* garage = b.Panel("CarSelectionPanel", root, "Garage/Title", MenuButtons::kBackFromGarage,
                                 MainMenu::kGarageTween);
    m.CarSelectionPanel = garage;
    Transform* gb = garage->transform()->Find("Body");
    auto* cars = garage->AddComponent<CarSelection>();
    auto* table = garage->AddComponent<GarageTurntable>();
    const auto& carList = MenuCatalog::Cars();
    // The stage is given the number of cars before the cards are made. The loop below then adds
    // one card per car in the same order, so stage and cards agree on the count.
    GarageTurntable::BuildStage(*table, static_cast<int>(carList.size()));
    // All the car cards share one rectangle in the middle of the body. For car i, AllPlayers[i]
    // and table->cards[i] are filled in the same pass, and both must keep the catalogue's order or
    // the name, price and lock would belong to a different car than the one shown.
    for (size_t i = 0; i < carList.size(); ++i) {
        // The catalogue name serves as a localization key: it is resolved here for the title and
        // used again for the tag further down. Each car is built as locked with its price, and the
        // lock and price row are handed to CarSelection below.
        UiCard card{.title = rv::loc::Localization::Get(carList[i].name),
                    .picture = nullptr,
                    .price = std::to_string(carList[i].price),
                    .locked = true,
                    .color = vec4(0, 0, 0, 0.01f),
                    .make = &MenuBuildKit::MakeNox};
        UiCardParts p = UiCards::Card(b.kit, MenuCardName::Of("CarCard", static_cast<int>(i)), gb,
                                      UiRect::Centered({0, 20}, {600, 420}), card);
        if (p.lock) {
            // A clear card over the 3D car: the lock sits in its corner so the car stays in view.
            if (auto* shade = p.lock->GetComponent<rv::ui::Image>()) shade->color = vec4(0);
            if (auto* icon = p.lock->transform()->Find("Icon"))
                UiRect::At(UiAnchor::TopRight, {-50, -50}, {64, 64})
                    .ApplyTo(*rv::ui::RectTransform::Of(icon->gameObject()));
        }
        // The card's own background is cleared too, so only the text, price and lock are drawn in
        // front of the 3D car.
        if (p.background) p.background->color = vec4(0);
        b.Tag(p.title, carList[i].name);
        if (p.priceRow) rv::ui::RectTransform::Of(p.priceRow)->sizeDelta.x = 240;
        // The lock and price row may be null, as the checks above allow for, and are stored as
        // they are. The entry's fields are filled by position, so a change of order in that struct
        // has to be followed here.
        cars->AllPlayers.push_back({carList[i].name, carList[i].price, 0, p.lock, p.priceRow});
        table->cards.push_back(p.root);
    }
    // The card is 600 wide, reaching 300 to each side, so the arrows at 380 are centred outside it
    // and do not lie over the car.
    b.Round(MenuButtons::kPreviousCar, gb, UiAnchor::Center, {-380, 40}, "UI_ArrowLeft");
    b.Round(MenuButtons::kNextCar, gb, UiAnchor::Center, {380, 40}, "UI_ArrowRight");
    b.Label("Hint", gb, UiRect::Centered({0, -250}, {700, 40}), "Garage/Hint",
            {.size = 26, .color = c.subtitle});
    b.Button(MenuButtons::kCoinStore, gb, UiRect::At(UiAnchor::BottomRight, {-150, 60}, {240, 70}),
             "Store/Title", c.gold * vec4(0.8f, 0.6f, 0.2f, 1), "UI_Coin");
    // Called after the loop, so the turntable it receives already has its list of cards filled.
    GarageShopBuilder::Build(b, gb, *table);

    // Locations: a card with a picture of each, locked ones with their price.
    GameObject* locs = b.Panel("LocationSelectionPanel", root, "Locations/Title",
                               MenuButtons::kBackFromLocations, MainMenu::kLocationTween);
    m.LocationSelectionPanel = locs;
    Transform* lb = locs->transform()->Find("Body");
    auto* levels = locs->AddComponent<LevelSelection>();
    const auto& locList = MenuCatalog::Locations();
    // Divides a 1200-wide strip evenly among the locations. Four of them give a step of 300,
    // centres at -450, -150, 150 and 450, cards 270 wide and pictures 240 wide. With an empty
    // catalogue the loop does not run, so the quotient is not used.
    const float step = 1200.0f / static_cast<float>(locList.size());
    for (size_t i = 0; i < locList.size(); ++i) {
        // Kept in a named string because the card below stores only a pointer to its characters; a
        // temporary would be gone before UiCards::Card reads it.
        const std::string picture = LocationPicture(locList[i], static_cast<int>(i));
        UiCard card{.title = rv::loc::Localization::Get(locList[i].name),
                    .picture = picture.c_str(),
                    .price = std::to_string(locList[i].price),
                    .locked = true,
                    .color = c.panel,
                    .make = &MenuBuildKit::MakeNox};
        UiCardParts p = UiCards::Card(
            b.kit, MenuCardName::Of("LocationCard", static_cast<int>(i)), lb,
            UiRect::Centered({-600.0f + step * (static_cast<float>(i) + 0.5f), 10}, {step - 30, 340}), card);
        b.Tag(p.title, locList[i].name);
        if (p.picture) rv::ui::RectTransform::Of(p.picture->gameObject())->sizeDelta = {step - 60, 170};
        // Entry i belongs to location i of the catalogue. The lock and price row travel with it so
        // that the selection can show or hide them.
        levels->LocationTypes.push_back({locList[i].name, locList[i].price, p.lock, p.priceRow});
    }

    // Coin store: the free-coins video in one of its three states, and how else coins come.
    // There is no payment platform, so no coin packs are offered for money.
    GameObject* store =
        b.Panel("CoinStorePanel", root, "Store/Title", MenuButtons::kBackFromStore, MainMenu::kStoreTween);
    m.CoinStorePanel = store;
    Transform* sb = store->transform()->Find("Body");
    // slot places each state's box in the body, while card is the same size but centred at zero,
    // because it is placed inside that box and would otherwise be shifted up twice.
    const vec2 slotSize{340, 340};
    const UiRect slot = UiRect::Centered({0, 40}, slotSize), card = UiRect::Centered({0, 0}, slotSize);
    // The three states are boxes in the same slot. This one stays active and the two below are
    // switched off after they are built, which matches the starting state of the free-coins button
    // on the main panel.
    GameObject* watch = b.kit.Box("Btn_Store_VideoAvailable", sb, slot);
    fc.storeWatch = watch;
    // Only the button is handed over, with no click handler set here; fc carries it to the code
    // that controls the offer.
    fc.storeWatchButton = Card(b, MenuButtons::kStoreWatch, watch->transform(), card, "Store/WatchVideo",
                               "UI_Video", "", c.green * vec4(0.6f, 0.6f, 0.6f, 1))
                              .button;
    // What the video pays, over the card (a press on it still reaches the card).
    b.kit
        .Label("Badge", watch->transform(), UiRect::At(UiAnchor::Top, {0, -32}, {200, 50}), "+500",
               {.size = 40, .color = c.gold})
        ->raycastTarget = false;
    GameObject* none = b.kit.Box("Btn_Store_NoAvailable", sb, slot);
    fc.storeNoVideo = none;
    fc.storeRetryButton = Card(b, MenuButtons::kStoreWatchRetry, none->transform(), card, "Reward/NoVideo",
                               "UI_Video", "", c.grey * vec4(0.6f, 0.6f, 0.6f, 1))
                              .button;
    none->SetActive(false);
    GameObject* wait = b.kit.Box("Btn_Store_VideoDelay", sb, slot);
    fc.storeDelay = wait;
    b.kit.PanelBox("Background", wait->transform(), UiRect::Fill(), vec4(glm::vec3(c.slot), 1), 24);
    b.kit.Icon(wait->transform(), UiRect::Centered({0, 80}, {110, 110}), "UI_Video", vec4(1, 1, 1, 0.45f));
    b.Label("Caption", wait->transform(), UiRect::Centered({0, -20}, {300, 50}), "Reward/NextVideo",
            {.size = 28, .color = c.subtitle});
    fc.storeCountdown = b.kit.Label("countdown", wait->transform(), UiRect::Centered({0, -95}, {300, 80}),
                                    "02:00", {.size = 64, .color = c.gold});
    wait->SetActive(false);
    // This line can be long in translation, so it may shrink from 24 down to 14 to stay within its
    // 900 units.
    rv::ui::Text* earn = b.Label("Earn", sb, UiRect::Centered({0, -185}, {900, 50}), "Store/Earn",
                                 {.size = 24, .color = c.subtitle});
    if (earn) earn->resizeTextForBestFit = true, earn->resizeTextMaxSize = 24, earn->resizeTextMinSize = 14;

    // Play set-up: phone screen or VR viewer, with the tick of the last choice.
    GameObject* setup = b.Panel("GameModePanel", root, "PlaySetup/Title", MenuButtons::kBackFromPlaySetup,
                                MainMenu::kPlaySetupTween);
    // Dialogs reaches the play set-up through this field, so it has to be set before that method
    // is called.
    m.gameModeGo = setup;
    // The location list and the play set-up refer to each other: the list gets the panel to open,
    // and the set-up gets the list through lvlSelection just below.
    levels->playSetup = setup;
    auto* play = setup->AddComponent<GamePlayModeSelection>();
    play->lvlSelection = levels;
    play->gameModeGo = setup;
    Transform* pb = setup->transform()->Find("Body");
    // The white tint given to both cards is temporary. Once the colours are known, both
    // backgrounds are set to the unselected one.
    UiCardParts phone = Card(b, "Btn_PhonePlay", pb, UiRect::Centered({-220, 10}, {380, 340}),
                             "PlaySetup/Phone", "UI_ControlTilt", "", vec4(1));
    UiCardParts vr = Card(b, "Btn_VrPlay", pb, UiRect::Centered({220, 10}, {380, 340}), "PlaySetup/Vr",
                          "UI_VrViewer", "", vec4(1));
    play->colorSelected = c.blue * vec4(0.8f, 0.8f, 0.8f, 1);
    play->colorUnSelected = c.grey * vec4(0.7f, 0.7f, 0.7f, 1);
    play->nonVrBtn = phone.background;
    play->vrBtn = vr.background;
    if (phone.background) phone.background->color = play->colorUnSelected;
    if (vr.background) vr.background->color = play->colorUnSelected;
    // The ticks are kept in both MainMenu and GamePlayModeSelection. Both hold the same object, so
    // a change made through one is seen by the other.
    m.nonVrTickBtn = b.kit
                         .Icon(phone.root->transform(), UiRect::At(UiAnchor::TopRight, {-34, -34}, {52, 52}),
                               "UI_ControlOn", std::nullopt, "nonVrTickBtn")
                         ->gameObject();
    m.vrTickBtn = b.kit
                      .Icon(vr.root->transform(), UiRect::At(UiAnchor::TopRight, {-34, -34}, {52, 52}),
                            "UI_ControlOn", std::nullopt, "vrTickBtn")
                      ->gameObject();
    play->nonVrTickBtn = m.nonVrTickBtn;
    play->vrTickBtn = m.vrTickBtn;
    // The choice is made first and the step onward second. In the other order nextBtnClick would
    // run with the previous choice still in place.
    UiButtons::OnClick(phone.button, [play] { play->nonVrGameModeBtnClick(), play->nextBtnClick(); });
    UiButtons::OnClick(vr.button, [play] { play->vrGameModeBtnClick(), play->nextBtnClick(); });
    // The garage has a button of the same name. The name stands for the action, not for one
    // particular object, so a search by name can find either of them.
    b.Button(MenuButtons::kCoinStore, pb, UiRect::At(UiAnchor::BottomRight, {-150, 60}, {240, 70}),
             "Store/Title", c.gold * vec4(0.8f, 0.6f, 0.2f, 1), "UI_Coin");
    // Race the best run's ghost: a stored setting the driving scene reads.
    UiToggleParts ghost = UiControls::Toggle(b.kit, "Toggle_GhostRace", pb,
                                             UiRect::At(UiAnchor::BottomLeft, {250, 60}, {420, 60}), "",
                                             GamePrefs::IsSet(GameKeys::GhostRace));
    // Its caption shrinks to its box in a long translation rather than running past it.
    rv::ui::Text* ghostLabel =
        b.Label("Label", ghost.root->transform(), UiRect::Fill(16, 0, 110, 0), "PlaySetup/Ghost",
                {.size = 26, .align = rv::ui::TextAnchor::MiddleLeft});
    // Without wrapping the caption has to fit on one line, which is what makes the best fit shrink
    // it, from 26 down to 12.
    ghostLabel->wrap = false;
    ghostLabel->resizeTextForBestFit = true;
    ghostLabel->resizeTextMinSize = 12;
    ghostLabel->resizeTextMaxSize = 26;
    // Each change is written at once under the same key the switch was read from, so there is no
    // separate step to confirm it.
    if (ghost.toggle)
        ghost.toggle->onValueChanged.AddListener(
            [](bool on) { GamePrefs::SetFlag(GameKeys::GhostRace, on); });
}

// Builds the settings dialog and hands its marks, icons and flags to a SettingDialog component on
// the dialog's root. The click handlers hold a plain pointer to that component. The graphics and
// controls panels come last, because they need the finished body for the buttons that open them.
void MenuPanelsBuilder::Settings(MenuBuildKit& b, Transform* root, MainMenu& m) {
    const auto& c = b.kit.colors();
    UiDialogParts d = b.Dialog("SettingPanel", root, {1000, 620}, "Settings/Title", MainMenu::kSettingTween);
    m.SettingPanel = d.root;
    Transform* p = d.body();
    b.Round(MenuButtons::kBackFromSettings, p, UiAnchor::TopLeft, {56, -48}, "UI_Back");
    auto* dialog = d.root->AddComponent<SettingDialog>();
    // Sound and music switches.
    auto sw = [&](const char* name, const char* key, const char* sprite, float x) {
        UiButtonParts bp = b.Button(name, p, UiRect::Centered({x, 120}, {96, 96}), "", c.slot, sprite);
        b.Label("Caption", p, UiRect::Centered({x, 50}, {200, 36}), key, {.size = 24, .color = c.subtitle});
        if (bp.icon) bp.icon->rectTransform()->sizeDelta = {78, 78};
        return bp;
    };
    UiButtonParts sound = sw("Btn_Sound", "Settings/Sound", "UI_SoundOn", -330);
    UiButtonParts music = sw("Btn_Music", "Settings/Music", "UI_MusicOn", -170);
    // SettingDialog gets the images themselves and not the buttons, so it can change the picture
    // without searching for it.
    dialog->soundImg = sound.icon;
    dialog->musicImg = music.icon;
    UiButtons::OnClick(sound.button, [dialog] { dialog->soundButtonClick(); });
    UiButtons::OnClick(music.button, [dialog] { dialog->musicButonClick(); });
    // Steering choice.
    b.Label("SteeringCaption", p, UiRect::Centered({240, 195}, {420, 36}), "Settings/Steering",
            {.size = 24, .color = c.subtitle});
    // The position in this list is the number passed to ControllerTypeSet: 0 for arrows, 1 for the
    // wheel, 2 for tilt. Reordering it would make a button select a different control.
    std::vector<UiChoice> choices = {
        {"BtnArrow", "ArrowImg", rv::loc::Localization::Get("Settings/Arrows"), "UI_ControlArrows"},
        {"BtnSteering", "SteeringImg", rv::loc::Localization::Get("Settings/Wheel"), "UI_ControlSteering"},
        {"BtnTilt", "TiltImg", rv::loc::Localization::Get("Settings/Tilt"), "UI_ControlTilt"}};
    auto row = UiControls::ChoiceRow(b.kit, p, 115, {130, 118}, 140, choices);
    const char* keys[] = {"Settings/Arrows", "Settings/Wheel", "Settings/Tilt"};
    // Each button is placed again here, at x 100, 240 and 380. The middle one then lies under the
    // steering caption at 240, leaving the left side free for the sound and music switches.
    for (int i = 0; i < 3; ++i) {
        b.Tag(row[i].button.caption, keys[i]);
        UiRect::Centered({100.0f + 140.0f * i, 115}, {130, 118})
            .ApplyTo(*rv::ui::RectTransform::Of(row[i].button.root));
        UiButtons::OnClick(row[i].button.button, [dialog, i] { dialog->ControllerTypeSet(i); });
    }
    // The tilt option passes on only its mark; SettingDialog gets no reference to its button.
    dialog->BtnArrow = row[0].button.button;
    dialog->BtnSteering = row[1].button.button;
    dialog->ArrowImg = row[0].mark;
    dialog->SteeringImg = row[1].mark;
    dialog->TiltImg = row[2].mark;
    // Language list: nine flags, each with its language's own name.
    b.Label("LanguageCaption", p, UiRect::Centered({0, -20}, {600, 36}), "Settings/Language",
            {.size = 24, .color = c.subtitle});
    // Each language is written in its own script and not translated, so a player can find it
    // whatever language is active. The order has to match GameLanguages::CodeOf, because name and
    // flag are joined only by the index.
    static const char* const kOwnNames[] = {"English", "Français", "العربية",   "中文",   "Deutsch",
                                            "日本語",  "한국어",   "Português", "Español"};
    for (int i = 0; i < 9; ++i) {
        const std::string code = GameLanguages::CodeOf(i);
        // Centres run from -420 to 420 in steps of 105. Tiles are 96 wide, which leaves 9 between
        // them.
        const float x = -420.0f + 105.0f * i;
        UiButtonParts lang =
            b.Button("Lang_" + std::to_string(i), p, UiRect::Centered({x, -95}, {96, 110}), "", c.slot);
        rv::GameObject* mark = b.kit
                                   .PanelBox("Mark", lang.transform(), UiRect::Centered({0, 0}, {96, 110}),
                                             c.gold * vec4(1, 1, 1, 0.9f), 18)
                                   ->gameObject();
        // The mark covers the whole tile, so it must not take presses meant for the button under
        // it.
        mark->GetComponent<rv::ui::Image>()->raycastTarget = false;
        b.kit.Icon(lang.transform(), UiRect::Centered({0, 14}, {80, 40}), ("UI_Flag_" + code).c_str(),
                   std::nullopt, "Flag");
        // The names share one size across the row, clear of the tiles' edges.
        rv::ui::Text* name = b.kit.Label("Name", lang.transform(), UiRect::Centered({0, -32}, {80, 30}),
                                         kOwnNames[i], {.size = 17});
        // 17 is the ceiling and 10 the floor for the shared size.
        name->resizeTextForBestFit = true, name->resizeTextMaxSize = 17, name->resizeTextMinSize = 10;
        name->wrap = false;
        UiTextFit::Join(p->gameObject(), name, {96, 110});
        // Both lists grow once per pass, so entry i in each belongs to language i, the same number
        // the handler passes to LanguageChange.
        dialog->languageMarks.push_back(mark);
        dialog->flagList.push_back("UI_Flag_" + code);
        UiButtons::OnClick(lang.button, [dialog, i] { dialog->LanguageChange(i); });
    }
    // The English flag is only the starting picture; the image is handed to SettingDialog so that
    // it can be replaced with an entry of flagList.
    dialog->flagImgGo = b.kit.Icon(p, UiRect::At(UiAnchor::TopRight, {-70, -48}, {72, 36}), "UI_Flag_en",
                                   std::nullopt, "flagImgGo");
    b.Button(MenuButtons::kPrivacy, p, UiRect::Centered({0, -235}, {320, 72}), "Settings/Button_Privacy",
             c.grey);
    GraphicsPanelBuilder::Build(b, root, p);  // display and accessibility, over the settings
    // The inner call runs first, so the controls panel exists before the button that opens it is
    // added.
    ControlsPanelBuilder::AddOpenButton(b, p, ControlsPanelBuilder::Build(b, root));
}

// Builds the pop-ups over the menu. It must run after ListPanels, because the gamepad dialog is
// attached to the GamePlayModeSelection made there. Some buttons get a handler here and others
// only a name, so both ways have to be checked when a press is traced.
void MenuPanelsBuilder::Dialogs(MenuBuildKit& b, Transform* root, MainMenu& m) {
    const auto& c = b.kit.colors();
    // Adds the text block of a dialog, 80 narrower than its panel: the 720-wide quit dialog gets
    // 640. If the dialog has no panel, the width is 600. The text wraps within that width and
    // height h.
    auto body = [&](UiDialogParts& d, const std::string& key, float y, float h, const std::string& arg = "",
                    rv::ui::TextAnchor align = rv::ui::TextAnchor::MiddleCenter) {
        rv::ui::Text* t =
            b.Label("Text", d.body(),
                    UiRect::Centered(
                        {0, y}, {d.panel ? rv::ui::RectTransform::Of(d.panel)->sizeDelta.x - 80 : 600, h}),
                    key, {.size = 28, .align = align}, arg);
        t->wrap = true;
        return t;
    };
    // Quit.
    UiDialogParts quit = b.Dialog("QuitPanel_Normal", root, {720, 420}, "Quit/Title", MainMenu::kQuitTween);
    m.QuitPanel_Normal = quit.root;
    body(quit, "Quit/Text", 30, 100);
    // The panel's ExitGame (added with the app shell) answers both buttons by name.
    b.Button(ExitGame::kYes, quit.body(), UiRect::Centered({-150, -120}, {260, 84}), "Common/Button_Yes",
             c.red);
    b.Button(ExitGame::kNo, quit.body(), UiRect::Centered({150, -120}, {260, 84}), "Common/Button_No",
             c.green);
    // Privacy (over the settings).
    UiDialogParts privacy =
        b.Dialog("PrivacyPanel", root, {820, 520}, "Privacy/Title", MainMenu::kPrivacyTween);
    m.PrivacyPanel = privacy.root;
    // A paragraph reads flush to its language's side: left, or right in Arabic (the fixers).
    body(privacy, "Privacy/Text", 20, 240, "", rv::ui::TextAnchor::MiddleLeft);
    // This field keeps the Accept button's own object and not the dialog, which is stored
    // separately in PrivacyPanel.
    m.backBtnSetting = b.Button(MenuButtons::kAcceptPrivacy, privacy.body(),
                                UiRect::Centered({0, -185}, {320, 84}), "Privacy/Button_Accept", c.green)
                           .root;
    // Gamepad dialog of the VR set-up: head tilt (the default each time it opens) or a
    // connected gamepad, then the run.
    UiDialogParts pad =
        b.Dialog("GamePadDialogue", root, {820, 480}, "Gamepad/Title", MainMenu::kGamepadTween);
    m.GamePadDialogue = pad.root;
    body(pad, "Gamepad/Text", 110, 70);
    // The component was created on the play set-up panel by ListPanels and is not created here,
    // nor is the result checked. Calling the two methods in the wrong order fails at this point.
    GamePlayModeSelection* play = m.gameModeGo.Get()->GetComponent<GamePlayModeSelection>();
    play->GamePadDialogue = pad.root;
    UiButtonParts usePad = b.Button("Btn_UseGamepad", pad.body(), UiRect::Centered({170, 10}, {300, 84}),
                                    "Gamepad/Button_Gamepad", c.grey, "UI_Gamepad");
    UiButtonParts useTilt = b.Button("Btn_UseTilt", pad.body(), UiRect::Centered({-170, 10}, {300, 84}),
                                     "Gamepad/Button_Tilt", c.grey, "UI_ControlTilt");
    play->gamePadVrBtn = usePad.background;
    play->headTiltBtn = useTilt.background;
    play->gamepadTickBtn = b.kit
                               .Icon(usePad.transform(), UiRect::At(UiAnchor::TopRight, {-8, -8}, {40, 40}),
                                     "UI_ControlOn", std::nullopt, "gamepadTickBtn")
                               ->gameObject();
    play->headTickBtn = b.kit
                            .Icon(useTilt.transform(), UiRect::At(UiAnchor::TopRight, {-8, -8}, {40, 40}),
                                  "UI_ControlOn", std::nullopt, "headTickBtn")
                            ->gameObject();
    // The two choices and the play button below have separate handlers, so picking a control and
    // going on to the run are different presses. This differs from the play set-up cards, where
    // one press does both.
    UiButtons::OnClick(usePad.button, [play] { play->PlayWithGamePad(); });
    UiButtons::OnClick(useTilt.button, [play] { play->PlayWithOutGamePad(); });
    // The status line is a literal label without a key, since its text is set while the dialog is
    // in use.
    play->gamePadStatusText =
        b.kit.Label("gamePadStatusText", pad.body(), UiRect::Centered({0, -65}, {700, 40}), "",
                    {.size = 26, .color = c.subtitle});
    rv::ui::Text* none = b.Label("noGamePadConnect", pad.body(), UiRect::Centered({0, -100}, {700, 36}),
                                 "Gamepad/NotFound", {.size = 24, .color = c.red});
    play->noGamePadConnect = none->gameObject();
    // The "not found" line starts hidden, and GamePlayModeSelection keeps its object so that it
    // can be shown when needed.
    none->gameObject()->SetActive(false);
    UiButtonParts go = b.Button("Btn_GamepadGo", pad.body(), UiRect::Centered({0, -170}, {320, 84}),
                                "Common/Button_Play", c.green, "UI_Play");
    UiButtons::OnClick(go.button, [play] { play->nextBtnClick2(); });
    b.Round(MenuButtons::kBackFromGamepad, pad.body(), UiAnchor::TopLeft, {50, -42}, "UI_Back");
    // First-start bonus pop-ups.
    const std::string coins = std::to_string(m.Download_Bouns_Coins);
    UiDialogParts bonus = b.Dialog("FirstTime_Bouns", root, {720, 440}, "Bonus/Title", "FirstTimeBonus");
    m.FirstTime_Bouns = bonus.root;
    b.kit.Icon(bonus.body(), UiRect::Centered({0, 70}, {90, 90}), "UI_Coin");
    body(bonus, "Bonus/Text", -30, 90, coins);
    b.Button(MenuButtons::kCollectBonus, bonus.body(), UiRect::Centered({0, -140}, {320, 84}),
             "Bonus/Button_Collect", c.green, "UI_Coin");
    // Same title and same amount as the pop-up above; only the text key and the collect button's
    // name differ, and the button name is what tells the two bonuses apart.
    UiDialogParts vrBonus =
        b.Dialog("FirstTime_VR_Mode", root, {720, 440}, "Bonus/Title", "FirstTimeVrBonus");
    m.FirstTime_VR_Mode = vrBonus.root;
    b.kit.Icon(vrBonus.body(), UiRect::Centered({0, 70}, {90, 90}), "UI_Coin");
    body(vrBonus, "Bonus/VrText", -30, 90, coins);
    b.Button(MenuButtons::kCollectVrBonus, vrBonus.body(), UiRect::Centered({0, -140}, {320, 84}),
             "Bonus/Button_Collect", c.green, "UI_Coin");
    // Reward offer and its error.
    UiDialogParts offer = b.Dialog("Reward_Offer", root, {700, 420}, "Reward/Title", "RewardOffer");
    m.Reward_Offer = offer.root;
    b.kit.Icon(offer.body(), UiRect::Centered({0, 60}, {90, 90}), "UI_Video");
    body(offer, "Reward/Text", -30, 70);
    MainMenu* menu = &m;
    // The handlers of this offer go through MainMenu for closing as well as for the video, so any
    // state kept there can follow the dialog.
    UiButtons::OnClick(b.Button("Btn_WatchReward", offer.body(), UiRect::Centered({-150, -130}, {270, 84}),
                                "Store/WatchVideo", c.green, "UI_Video")
                           .button,
                       [menu] { menu->WatchRewardforCoins(); });
    UiButtons::OnClick(b.Button("Btn_CloseReward", offer.body(), UiRect::Centered({150, -130}, {270, 84}),
                                "Common/Button_Close", c.grey)
                           .button,
                       [menu] { menu->DisableRewardOffer(); });
    UiDialogParts error =
        b.Dialog("ErrorMessageWatchVideoMenu", root, {640, 320}, "Game/Sorry", "ErrorMessage");
    m.ErrorMessageWatchVideoMenu = error.root;
    body(error, "Reward/NoVideo", 10, 70);
    // The root is copied out because error is local to this function and gone by the time the
    // button is pressed. The handler then simply hides the dialog, without going through MainMenu.
    rv::GameObject* errorRoot = error.root;
    UiButtons::OnClick(b.Button("Btn_ErrorOk", error.body(), UiRect::Centered({0, -95}, {240, 76}),
                                "Common/Button_Ok", c.blue)
                           .button,
                       [errorRoot] { errorRoot->SetActive(false); });
    // Cross promotion.
    UiDialogParts promo = b.Dialog("MenuPopUpPromotion", root, {720, 460}, "Promo/Title", "Promotion");
    m.MenuPopUpPromotion = promo.root;
    // The promoted app's picture and name; the cross promotion picks them each time the
    // pop-up opens. The line under them says what the app is to this game, whichever it is.
    b.kit.Icon(promo.body(), UiRect::Centered({0, 90}, {100, 100}), "UI_Lock", std::nullopt,
               "MenuPopUpPromotionImage");
    b.kit.Label("MenuPopUpPromotionName", promo.body(), UiRect::Centered({0, 8}, {640, 48}), "",
                {.size = 36, .color = c.gold});
    b.Label("Text", promo.body(), UiRect::Centered({0, -50}, {640, 64}), "Promo/Text", {.size = 26})->wrap =
        true;
    // The cast is not checked at run time. It is valid only while b.Button creates NoxButton
    // objects; if the kit were changed to make plain buttons, the assignment below would write to
    // a field that is not there.
    auto* get = static_cast<NoxButton*>(b.Button("Btn_PromoGet", promo.body(),
                                                 UiRect::Centered({-150, -150}, {270, 84}),
                                                 "Promo/Button_Get", c.green)
                                            .button);
    // This button gets no click handler here; its type is what tells the press apart from others.
    get->SelectedButtonType = NoxButton::ButtonType::PramoteGame;
    UiButtons::OnClick(b.Button("Btn_ClosePromo", promo.body(), UiRect::Centered({150, -150}, {270, 84}),
                                "Common/Button_Close", c.grey)
                           .button,
                       [menu] { menu->ClosePopUpPromoAds(); });
}

// Builds two covers with the same content, the first for the normal screen and the second for VR.
// Each has its own MenuLevelManager, bar and percentage, so loading through one does not touch the
// other.
void MenuPanelsBuilder::LoadingOverlays(MenuBuildKit& b, Transform* root, MainMenu& m) {
    const auto& c = b.kit.colors();
    // Pass 0 makes NonVRLoading and pass 1 VRLoading. The children keep their NonVR names in both,
    // so a search by name has to start from the right cover.
    for (int vr = 0; vr < 2; ++vr) {
        rv::ui::Image* cover =
            UiDialogs::Overlay(b.kit, vr ? "VRLoading" : "NonVRLoading", root, {0.03f, 0.05f, 0.1f, 0.97f});
        GameObject* o = cover->gameObject();
        b.kit.Label("Title", o->transform(), UiRect::Centered({0, 120}, {900, 120}), "ROADVANE",
                    {.size = 90, .color = c.gold});
        b.Label("Loading", o->transform(), UiRect::Centered({0, 10}, {600, 60}), "Common/Loading",
                {.size = 40});
        UiProgressParts bar = UiControls::ProgressBar(b.kit, "NonVRLoadingBar", o->transform(),
                                                      UiRect::Centered({0, -80}, {640, 36}), false);
        auto* slider = bar.root->AddComponent<rv::ui::Slider>();
        // The slider only displays progress, so the player must not be able to drag it.
        slider->SetInteractable(false);
        rv::ui::Text* pct = b.kit.Label("NonVRLoadingPercentage", o->transform(),
                                        UiRect::Centered({0, -140}, {300, 50}), "0%", {.size = 32});
        // The manager is given its slider, percentage label and fill directly, and each must come
        // from this same cover.
        auto* mgr = o->AddComponent<MenuLevelManager>();
        mgr->NonVRLoadingBar = slider;
        mgr->NonVRLoadingPercentage = pct;
        mgr->barFill = bar.fill;
        // Hidden only once everything is attached. The reference is then stored in the MainMenu
        // field that matches the pass, which is how the cover can be shown later.
        o->SetActive(false);
        (vr ? m.VRLoading : m.NonVRLoading) = o;
    }
}

}  // namespace game
