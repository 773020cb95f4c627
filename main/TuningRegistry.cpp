/*
 * Collects the addresses of the game's tuning tables, and that of the ads kit, into one list of
 * base pointers, so a caller can walk them all without knowing the classes behind them.
 */
#include "main/TuningRegistry.h"

#include "engine/core/TuningFile.h"
#include "game/catalog/Economy.h"
#include "game/catalog/LocationLooks.h"
#include "game/catalog/MenuCatalog.h"
#include "game/core/AppAddresses.h"
#include "game/core/RunTuning.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "game/progress/DailyTuning.h"
#include "game/progress/MissionCatalog.h"
#include "game/scenes/CameraRigs.h"
#include "game/traffic/HWY_Properties.h"
#include "game/traffic/HeadingAssist.h"
#include "game/traffic/TrafficTuning.h"
#include "game/ui/UiStyleLoader.h"
#include "kits/ads/AdsConfig.h"

using namespace game;

namespace app {

const std::vector<const rv::TuningFileBase*>& TuningRegistry::All() {
    // Built on the first call, so no Table() runs from here during static initialisation; later
    // calls return the same vector. It owns nothing: each table must outlive its use through the
    // list.
    static const std::vector<const rv::TuningFileBase*> all = {
        &RunTuning::Table(),     &HWY_Properties::Table(),  &TrafficTuning::Table(),
        &HeadingAssist::Table(), &ZombieTuning::Table(),    &CameraRigs::Table(),
        &UiStyleLoader::Table(), &AppAddresses::Table(),    &rv::ads::AdsConfig::Table(),
        &LocationLooks::Table(), &MenuCatalog::CarsTable(), &MenuCatalog::LocationsTable(),
        &Economy::Table(),       &DailyTuning::Table(),     &MissionCatalog::Table(),
    };
    return all;
}

}  // namespace app
