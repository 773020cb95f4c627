// The parking dump section.
#include "game/modes/parking/ParkingDumpSection.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/render/Camera.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/MovableController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/ParkingStars.h"
#include "game/modes/parking/Placement.h"
#include "game/scenes/GameStateSection.h"
#include "kits/parking/ParkingGameFlow.h"
#include "kits/parking/ParkingHud.h"
#include "kits/parking/ParkingSettings.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"

namespace game {

using rv::parking::ParkingSettings;

namespace {
// Where the car shows on screen (pixels, origin bottom left), for scripts that swipe it.
nlohmann::json Screen(const glm::vec3& p) {
    rv::Camera* cam = rv::Camera::main();
    // Without a main camera the result is JSON null, so a reader must check for it before using
    // the pair.
    if (!cam) return nullptr;
    // The projected point sits 0.4 units above the car's position.
    const glm::vec3 s = cam->WorldToScreenPoint(p + glm::vec3(0, 0.4f, 0));
    return {std::lround(s.x), std::lround(s.y)};
}
}  // namespace

// Builds a fresh snapshot from the level controller, its HUD and flow, the settings and the
// spawner. Every read through the controller, HUD or flow pointer is guarded, so a missing one
// yields false, 0, null or an empty list and the keys below stay present.
nlohmann::json ParkingDumpSection::Make() {
    nlohmann::json p;
    LevelController* lc = LevelController::Get();
    auto* hud = lc ? lc->hud.Get() : nullptr;
    auto* flow = lc ? lc->flow.Get() : nullptr;
    p["currentLevel"] = ParkingSettings::CurrentLevelID() + 1;
    p["levelIndex"] = ParkingSettings::ActualLevelID();
    p["levelName"] = LevelController::CurrentLevel.name;
    p["bossLevel"] = hud && hud->bossLevel;
    // Null rather than 0 off boss levels, so "no move limit" can't be mistaken for "no moves
    // left".
    p["movesLeft"] = hud && hud->bossLevel ? nlohmann::json(hud->movesAmount) : nlohmann::json(nullptr);
    p["startStage"] = flow && flow->StartStage;
    p["won"] = flow && flow->WinStage;
    p["lost"] = lc && lc->gameOver();
    p["touchInput"] = rv::parking::ParkingTouchInput::Enabled;
    p["coins"] = ParkingSettings::CoinsCountID();
    p["interstitials"] = ParkingAdSeam::requests;
    p["swipes"] = lc ? lc->swipes() : 0;
    p["undoCount"] = lc ? lc->undoCount() : 0;
    p["canUndo"] = lc && lc->CanUndo();
    p["stars"] = lc ? lc->stars() : 0;
    p["generated"] = lc && lc->generated();
    p["mapLevel"] = lc && lc->mapLevel() >= 0 ? nlohmann::json(lc->mapLevel() + 1) : nlohmann::json(nullptr);
    nlohmann::json map = nlohmann::json::array();
    // The list stays empty unless the map panel is open.
    if (lc && lc->mapPanel.Get() && lc->mapPanel.Get()->activeSelf())
        for (int i = 0; i < static_cast<int>(lc->mapTiles.size()); ++i) {
            const int number = lc->MapFirstLevel() + i;
            // The current level is still listed, with "cleared" false, and the first one beyond it
            // ends the list. With CurrentLevelID() at 4 and a first level of 1, levels 1 to 4 are
            // cleared, 5 is not, and 6 stops the loop.
            if (number > ParkingSettings::CurrentLevelID() + 1) break;
            map.push_back({{"level", number},
                           {"stars", ParkingStars::Best(number)},
                           {"cleared", number <= ParkingSettings::CurrentLevelID()}});
        }
    p["map"] = std::move(map);
    // This key exists only for generated lots; on others it is absent, not null.
    if (lc && lc->generated())
        p["generatedGrade"] = {{"fewest", lc->generatedLevel().fewest},
                               {"chainDepth", lc->generatedLevel().chainDepth},
                               {"candidate", lc->generatedLevel().candidate}};
    p["bestStars"] = lc ? ParkingStars::Best(lc->PlayedLevelNumber()) : 0;
    nlohmann::json cars = nlohmann::json::array();
    const int h = LevelController::CurrentLevel.size.y;
    if (auto* sp = LevelController::Spawner())
        for (int i = 0; i < sp->MovablesCount(); ++i) {
            auto* m = dynamic_cast<MovableController*>(sp->GetCar(i));
            // Skipped entries leave no gap, so an index in "cars" may differ from the spawner's
            // index.
            if (!m) continue;
            const glm::vec3 pos = m->Position();
            // The footprint is turned by the car's yaw, which can make its components negative;
            // hence the absolute values below.
            const glm::vec3 v = Placement::Rotate(
                m->Data().angle,
                glm::vec3(m->Data().element.fieldElement.size.x, 0, m->Data().element.fieldElement.size.y));
            const int col = static_cast<int>(std::lround(pos.x - std::fabs(v.x) / 2));
            // Rows count down from the top while z grows upward, so the far edge is subtracted
            // from the lot height. At angle 0, a 1 by 2 car at x 2.5, z 4 on a lot 6 high gives
            // column 2 and row 6 - 5 = 1. A moving car reports the cell nearest its current
            // position.
            const int row = h - static_cast<int>(std::lround(pos.z + std::fabs(v.z) / 2));
            cars.push_back({{"name", m->gameObject()->name()},
                            {"cell", {col, row}},
                            {"angle", m->Data().angle},
                            {"length", m->FootprintLength()},
                            {"state", m->StateName()},
                            {"position", {pos.x, pos.y, pos.z}},
                            {"screen", Screen(pos)}});
        }
    p["cars"] = std::move(cars);
    return p;
}

void ParkingDumpSection::Install() {
    // The callback captures nothing and looks everything up when it runs, so it holds no pointer
    // to a level controller that may since have gone.
    rv::StateDump::SetSection("game", [] {
        nlohmann::json g = GameStateSection::Make();
        g["parking"] = Make();
        return g;
    });
}

}  // namespace game
