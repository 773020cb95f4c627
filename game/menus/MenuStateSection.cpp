#include "game/menus/MenuStateSection.h"

#include "engine/core/StateDump.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menus.h"
#include "kits/localization/Localization.h"

void MenuStateSection::Install() { rv::StateDump::SetSection("game.menus", [] { return Make(); }); }

nlohmann::json MenuStateSection::Make() {
    return {{"currentMenu", Menus::currentMenu},
            {"previousMenu", Menus::previousMenu},
            {"IsPopupShow", MainMenu::IsPopupShow},
            {"isLevelLoading", MainMenu::isLevelLoading},
            {"language", rv::loc::Localization::Language()}};
}
