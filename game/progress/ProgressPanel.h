// The main menu's progress panel: the seven days of the calendar with today's claim, and the
// three active missions with their progress. Its texts are tagged vocabulary keys; Refresh
// reads the store again (on opening and after a claim).
#pragma once
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::loc {
class LocalizedText;
}
namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

class ProgressPanel : public rv::Behaviour {
public:
    std::array<rv::Handle<rv::ui::Image>, 7> dayCells;  // today's cell is lit
    rv::Handle<rv::loc::LocalizedText> status;          // "Progress/Ready" ...
    rv::Handle<rv::GameObject> claimButton;             // shown only when a claim pays
    std::array<rv::Handle<rv::loc::LocalizedText>, 3> missionTexts;
    std::array<rv::Handle<rv::ui::Text>, 3> missionProgress;  // "1200/5000"

    void Open();
    void Close();
    void Claim();
    void Refresh();
    void OnEnable() override { Refresh(); }
    const char* TypeName() const override { return "ProgressPanel"; }
};

}  // namespace game
