/*
 * Reads the version from Application afresh on each call, skips a label that is gone, and adds
 * UpdateVersion to the base class's method table.
 */
#include "game/app/KestorApplicationVersion.h"

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace game {

void KestorApplicationVersion::UpdateVersion() {
    if (auto* t = versionNumber.Get()) t->SetText("V " + rv::Application::version());
}

const rv::MethodTable& KestorApplicationVersion::Methods() const {
    static const rv::MethodTable table(Behaviour::Methods(),
                                       {RV_METHOD(KestorApplicationVersion, UpdateVersion)});
    return table;
}

}  // namespace game
