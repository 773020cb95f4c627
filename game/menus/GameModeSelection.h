// The mode selection: the modes' cards ("ModeCard" + mode id). A traffic mode is stored under
// "GameMode" and goes on to the garage; the zombie (5) and parking (6) cards raise their
// process-wide flag and load their scene at once through the phone loading overlay. The
// LEVELS button under the parking card loads it the same way with its level map open.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}

namespace game {

// One mode of the list.
struct GameModes {
    std::string GameModeName;                  // not read
    int HighScoreValue = 0;                    // not read
    rv::Handle<rv::GameObject> SelecterImage;  // highlight of the chosen mode
};

class GameModeSelection : public Nox {
public:
    inline static bool zombieBool = false;  // the zombie card was chosen
    inline static bool ParkingJam = false;  // the parking-puzzle card was chosen
    // One shot: the parking scene opens its level map when it starts (never stored; the scene
    // clears it as it reads it, so a later plain load starts on the lot).
    inline static bool ParkingLevelMap = false;

    std::vector<GameModes> AllGameModes;  // index = mode id
    int currentID = 0;

    void SelectMode(int id);
    void SelectModeTWO(int id) { SelectMode(id); }
    void OneWayTwoWay(int id);
    void LoadLevelSelectionPanel();
    void ZombieModeLoad();
    void ParkingJamModeLoad();

    void Start() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "GameModeSelection"; }
};

}  // namespace game
