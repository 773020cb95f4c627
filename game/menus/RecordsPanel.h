// The main menu's records panel ("RecordsPanel"): the bests of every mode at one location
// (distance, top speed, near misses, time, as RunRecords keeps them), one row per mode, the
// location picked with the arrows ("Btn_RecordsPrev" / "Btn_RecordsNext"). It opens at the
// location last chosen for a run and reads the bests afresh each time it opens; a location
// without a best shows "NO RECORDS YET".
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"
#include "game/progress/RunRecords.h"

namespace rv {
class GameObject;
class Transform;
namespace ui {
class Text;
}
}  // namespace rv

namespace game {

class MenuBuildKit;

class RecordsPanel : public Nox {
public:
    // The modes a player picks on the mode cards, in their order (2 and 3 play as 0).
    static constexpr std::array<int, 5> kModes = {0, 1, 4, 5, 6};

    struct ModeRow {
        int mode = 0;
        std::array<rv::Handle<rv::ui::Text>, kRunStatCount> values;  // "1234 m", ... or "-"
    };
    std::vector<ModeRow> rows;
    rv::Handle<rv::ui::Text> locationName;  // the shown location's name
    rv::Handle<rv::GameObject> none;        // "NO RECORDS YET"
    int location = 0;                       // the location shown, 0..locations-1

    // The panel under `root`, inactive until opened; MainMenu opens and closes it.
    static rv::GameObject* Build(MenuBuildKit& b, rv::Transform* root, const std::string& tweenName);

    void Show(int at);  // `at` wraps round the locations
    void OnEnable() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "RecordsPanel"; }
};

}  // namespace game
