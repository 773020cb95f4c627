// A clean engine with an empty scene loaded, the skin's art painted, and a canvas to build
// toolkit widgets under.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/ui/UiKit.h"
#include "game/ui/UiSkin.h"

using namespace game;

namespace uitest {

// Base class for toolkit tests. They build widgets under Root() and read the result back through
// Rect and ChildNames. The canvas is created in the loaded scene, so the fixture owns nothing but
// the engine.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
        rv::SceneManager::ClearRegistry();
        // Install runs inside the scene's builder, that is during LoadImmediately: after the
        // engine exists and before a test builds its first widget.
        rv::SceneManager::Register("UiTest", [] { UiSkin::Install(); });
        ASSERT_TRUE(rv::SceneManager::LoadImmediately("UiTest"));
        canvasGO = rv::ui::RectTransform::CreateUiObject("Canvas");
        canvasGO->AddComponent<rv::ui::Canvas>();
    }
    void TearDown() override {
        engine.reset();
        rv::SceneManager::ClearRegistry();
    }
    rv::Transform* Root() const { return canvasGO->transform(); }
    // Lists direct children only, in sibling order. Comparing the whole list catches a missing, an
    // extra and a reordered child alike.
    static std::vector<std::string> ChildNames(rv::Transform* t) {
        std::vector<std::string> names;
        for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name());
        return names;
    }
    static rv::ui::RectTransform* Rect(rv::GameObject* g) { return rv::ui::RectTransform::Of(g); }

    std::unique_ptr<rv::Engine> engine;
    // Not owned, and null until SetUp has loaded the scene, so Root() may be called only after
    // that.
    rv::GameObject* canvasGO = nullptr;
};

// A sheet with every value the tests look at moved off its built-in value.
inline UiStyle OddStyle() {
    // Fields not assigned below, such as colors.green, keep their built-in values; tests compare
    // those through the sheet and not with literals.
    UiStyle s;
    s.colors.dim = {0.1f, 0.2f, 0.3f, 0.4f};
    s.colors.panel = {0.3f, 0.1f, 0.1f, 1};
    s.colors.titleBar = {0.5f, 0.5f, 0.1f, 1};
    s.colors.touch = {0.9f, 0.8f, 0.7f, 0.6f};
    s.colors.gold = {0.9f, 0.1f, 0.9f, 1};
    s.colors.slot = {0.2f, 0.2f, 0.2f, 0.5f};
    // The eight sizes all differ, so a widget that takes the wrong one shows up.
    s.fonts = {.title = 51,
               .button = 31,
               .body = 29,
               .value = 37,
               .caption = 25,
               .touchCaption = 27,
               .roundCaption = 19,
               .flash = 55};
    // Panel sprites are named after their radius, so these numbers reappear in the tests as names
    // such as UI_Panel_r12.
    s.radii = {.panel = 12, .titleBar = 10, .buttonMax = 18, .plate = 14, .row = 9};
    s.dialog = {.titleY = 60, .titleBarHeight = 70, .titleBarInset = 20, .titleHeight = 64, .titleInset = 30};
    // This assigns the whole group: a member not named here, such as captionPaddingY, gets its
    // default.
    s.button = {.iconScale = 0.6f, .iconGap = 10, .captionPadding = 20, .captionSlack = 6};
    s.round = {.size = {70, 70}, .iconScale = 0.5f};
    s.label.shadow = false;
    s.label.outlineColor = {0.1f, 0, 0, 0.7f};
    return s;
}

}  // namespace uitest
