// A clean engine per test with a 1280x720 screen and helpers to build a canvas and boxes.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rvtest {

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rv::Input::Reset();
        rv::ui::Canvas::SetScreenSize({1280, 720});
        rv::ui::Canvas::SetSafeInsets({0, 0, 0, 0});
    }
    void TearDown() override {
        engine.reset();
        rv::Input::Reset();
        rv::ui::Canvas::SetScreenSize({1280, 720});
        rv::ui::Canvas::SetSafeInsets({0, 0, 0, 0});
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    // A canvas with the reference resolution of the screen (one unit = one pixel).
    rv::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        rv::GameObject* g = rv::ui::RectTransform::CreateUiObject(name);
        auto* c = g->AddComponent<rv::ui::Canvas>();
        c->sortOrder = sortOrder;
        return c;
    }
    // A box with its bottom-left corner at `pos` (canvas units) and size `size`.
    rv::GameObject* Box(const std::string& name, rv::Transform* parent, glm::vec2 pos, glm::vec2 size) {
        rv::GameObject* g = rv::ui::RectTransform::CreateUiObject(name, parent);
        g->GetComponent<rv::ui::RectTransform>()->SetBox({0, 0}, pos, size, {0, 0});
        return g;
    }
    std::unique_ptr<rv::Engine> engine;
};

}  // namespace rvtest
