// The cached style sheet: read once per run from the assets folder.
#include "game/ui/UiStyle.h"

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "game/ui/UiStyleLoader.h"

namespace game {

const UiStyle& UiStyle::Get() { return UiStyleLoader::Table().Get(rv::Application::dataPath()); }

void UiStyle::Set(const UiStyle& style) { UiStyleLoader::Table().Set(style); }
void UiStyle::ResetCached() { UiStyleLoader::Table().ResetCached(); }

}  // namespace game
