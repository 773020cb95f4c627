// A developer key: A relabels the tagged text on `abc` with "Common/Button_Next" in the
// current language. Live only in developer mode, like the other developer keys.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class test : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> abc;  // carries a LocalizedText

    void Update() override;
    const char* TypeName() const override { return "test"; }
};

}  // namespace game
