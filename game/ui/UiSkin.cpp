// The skin's table: sprite name -> the icon that paints it and the picture's size. The
// sprites are lazy: an icon is painted the first time something draws it, at most once per
// run while its texture lives (the registry and textures outlive scene loads), so start-up
// paints nothing and loading a location again only looks the names up.
#include "game/ui/UiSkin.h"

#include <functional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/Icons.h"
#include "game/content/art/ModeIcons.h"
#include "game/content/art/PromoPosters.h"
#include "game/ui/UiPanelArt.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {

using content::ArrowDir;
using content::Icons;
using content::ModeIcons;
using content::PromoPosters;

// The picture turned left for right: the back arrow of a right-to-left menu points right.
rv::Image Mirrored(rv::Image img) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width / 2; ++x)
            for (int c = 0; c < img.channels; ++c)
                std::swap(img.At(x, y)[c], img.At(img.width - 1 - x, y)[c]);
    return img;
}

struct SkinEntry {
    std::string name;
    std::function<rv::Image()> paint;
    glm::ivec2 size{128, 128};  // px of what `paint` makes (the icons' default sizes)
};

std::vector<SkinEntry> MakeTable() {
    std::vector<SkinEntry> table = {
        {"UI_SoundOn", [] { return Icons::SoundOn(); }},
        {"UI_SoundOff", [] { return Icons::SoundOff(); }},
        {"UI_MusicOn", [] { return Icons::MusicOn(); }},
        {"UI_MusicOff", [] { return Icons::MusicOff(); }},
        {"UI_ControlOn", [] { return Icons::ControlOn(); }},
        {"UI_ControlOff", [] { return Icons::ControlOff(); }},
        {"UI_ControlArrows", [] { return Icons::ControlArrows(); }},
        {"UI_ControlSteering", [] { return Icons::ControlSteering(); }},
        {"UI_ControlTilt", [] { return Icons::ControlTilt(); }},
        {"UI_Panel", [] { return Icons::Panel(); }, {256, 256}},
        {"UI_Round", [] { return Icons::RoundButton(); }},
        {"UI_Wheel", [] { return Icons::SteeringWheel(); }, {256, 256}},
        {"UI_Coin", [] { return Icons::Coin(); }},
        {"UI_Pause", [] { return Icons::Pause(); }},
        {"UI_Camera", [] { return Icons::Camera(); }},
        {"UI_Play", [] { return Icons::Play(); }},
        {"UI_Retry", [] { return Icons::Retry(); }},
        {"UI_Home", [] { return Icons::Home(); }},
        {"UI_Back", [] { return Icons::Back(); }},
        {"UI_BackMirrored", [] { return Mirrored(Icons::Back()); }},
        {"UI_Settings", [] { return Icons::Settings(); }},
        {"UI_Video", [] { return Icons::Video(); }},
        {"UI_Lock", [] { return Icons::Lock(); }},
        {"UI_ArrowLeft", [] { return Icons::ArrowButton(ArrowDir::Left); }},
        {"UI_ArrowRight", [] { return Icons::ArrowButton(ArrowDir::Right); }},
        {"UI_ArrowUp", [] { return Icons::ArrowButton(ArrowDir::Up); }},
        {"UI_ArrowDown", [] { return Icons::ArrowButton(ArrowDir::Down); }},
        {"UI_PedalGas", [] { return Icons::PedalGas(); }},
        {"UI_PedalBrake", [] { return Icons::PedalBrake(); }},
        {"UI_Glow", [] { return Icons::Glow(); }},
        {"UI_Gauge",
         [] {
             const UiStyle::Speedometer& g = UiStyle::Get().speedometer;
             return Icons::Gauge(256, g.maxKmh, g.sweepDegrees);
         },
         {256, 256}},
        {"UI_Needle", [] { return Icons::Needle(256); }, {32, 256}},
        {"UI_StarsOn", [] { return Icons::StarRow(true); }, {512, 128}},
        {"UI_StarsOff", [] { return Icons::StarRow(false); }, {512, 128}},
        // What the mode and play set-up cards choose.
        {"UI_ModeOneWay", [] { return ModeIcons::OneWayRoad(); }},
        {"UI_ModeTwoWay", [] { return ModeIcons::TwoWayRoad(); }},
        {"UI_ModeZombie", [] { return ModeIcons::Zombie(); }},
        {"UI_VrViewer", [] { return ModeIcons::VrViewer(); }},
        {"UI_Gamepad", [] { return ModeIcons::Gamepad(); }},
    };
    // The promoted apps' posters, one per recipe ("UI_Promo_parking", ...).
    for (const std::string& recipe : PromoPosters::Recipes())
        table.push_back(
            {PromoPosters::SpriteName(recipe), [recipe] { return PromoPosters::Poster(recipe); }});
    return table;
}

const std::vector<SkinEntry>& Table() {
    static const std::vector<SkinEntry> table = MakeTable();
    return table;
}

// RegisterStandIns puts plain 1x1 white sprites under the names so the HUD works without art.
bool HoldsPicture(const rv::ui::Sprite* s) { return !UiPanelArt::IsStandIn(s); }

}  // namespace

void UiSkin::Install() {
    int installed = 0;
    for (const SkinEntry& e : Table()) {
        if (HoldsPicture(rv::ui::Sprite::Find(e.name))) continue;
        // An icon that comes out empty draws white (Draw2D logs it): a plain rectangle is
        // better than no button.
        rv::ui::Sprite::CreateLazy(e.name, e.size, e.paint);
        ++installed;
    }
    if (installed > 0) rv::Log::Info("UI skin: {} sprites ready to paint", installed);
}

bool UiSkin::Installed() {
    for (const SkinEntry& e : Table())
        if (!HoldsPicture(rv::ui::Sprite::Find(e.name))) return false;
    return true;
}

std::vector<std::string> UiSkin::SpriteNames() {
    std::vector<std::string> names;
    names.reserve(Table().size());
    for (const SkinEntry& e : Table()) names.push_back(e.name);
    return names;
}

void UiSkin::RegisterStandIns() {
    // Plain named sprites; the art registers pictures under the same names, replacing them
    // in place, so images keep pointing at the right sprite.
    static const char* const kNames[] = {
        "UI_SoundOn",       "UI_SoundOff",        "UI_MusicOn",     "UI_MusicOff", "UI_ControlOn",
        "UI_ControlOff",    "UI_Panel",           "UI_Round",       "UI_Wheel",    "UI_Coin",
        "UI_Pause",         "UI_Camera",          "UI_Play",        "UI_Retry",    "UI_Home",
        "UI_Video",         "UI_ArrowLeft",       "UI_ArrowRight",  "UI_PedalGas", "UI_PedalBrake",
        "UI_ControlArrows", "UI_ControlSteering", "UI_ControlTilt", "UI_StarsOn",  "UI_StarsOff"};
    for (const char* n : kNames)
        if (!rv::ui::Sprite::Find(n)) rv::ui::Sprite::Register(n, 0, {1, 1}, {0, 0, 1, 1});
}

}  // namespace game
