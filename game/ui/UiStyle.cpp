// The cached style sheet: read once per run from the assets folder.
#include "game/ui/UiStyle.h"

#include <optional>

#include "engine/platform/Application.h"
#include "game/ui/UiStyleLoader.h"

namespace {
std::optional<UiStyle>& Cached() {
    static std::optional<UiStyle> cached;
    return cached;
}
}  // namespace

const UiStyle& UiStyle::Get() {
    auto& c = Cached();
    if (!c) c = UiStyleLoader::LoadFile(rv::Application::dataPath() + "/ui/style.json");
    return *c;
}

void UiStyle::Set(const UiStyle& style) {
    Cached() = style;
}
void UiStyle::ResetCached() {
    Cached().reset();
}
