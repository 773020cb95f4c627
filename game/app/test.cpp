/*
 * In developer mode, pressing A changes the localization key on `abc`; a missing object or
 * component is skipped without effect.
 */
#include "game/app/test.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/DeveloperMode.h"
#include "kits/localization/LocalizedText.h"

namespace game {

void test::Update() {
    if (!DeveloperMode::enabled() || !rv::Input::GetKeyDown("A")) return;
    if (auto* g = abc.Get())
        if (auto* tagged = g->GetComponent<rv::loc::LocalizedText>()) tagged->SetKey("Common/Button_Next");
}

}  // namespace game
