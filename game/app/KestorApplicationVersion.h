// The version label: "V " and the app's version ("V 0.1.0"), written each time it is enabled.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class KestorApplicationVersion : public rv::Behaviour {
public:
    rv::Handle<rv::ui::Text> versionNumber;

    void UpdateVersion();
    void OnEnable() override { UpdateVersion(); }
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "KestorApplicationVersion"; }
};

}  // namespace game
