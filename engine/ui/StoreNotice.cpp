// The store's warning banner: one object kept across scene loads, made when first needed.
#include "engine/ui/StoreNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rv::ui {
namespace {
constexpr const char* kObjectName = "StoreNotice";
// A file set aside at start is told for the first seconds of the run (the log and the dump
// keep its name).
constexpr double kSetAsideShownS = 20.0;
}  // namespace

std::string StoreNotice::Text() {
    const SettingsStore& s = Settings::Store();
    switch (s.status()) {
        case StoreStatus::Ok:
            if (s.movedAsideReason() == "foreign log" && Time::UnscaledTime() < kSetAsideShownS)
                return "A log file beside the save was not its own and was set aside unread; the save is as "
                       "last kept";
            if (s.movedAsideReason() == "damaged" && Time::UnscaledTime() < kSetAsideShownS)
                return "The save file was damaged and was set aside; a fresh profile has started";
            return {};
        case StoreStatus::NotSaving:
            return "Progress is not being saved (the disk refuses it); it is kept and retried";
        case StoreStatus::MemoryOnly: return "Progress is not being saved: the save file cannot be opened";
    }
    return {};
}

void StoreNotice::EndFixedSteps(float) {
    const std::string text = Text();
    // With nothing to say and nothing on screen, the lookup by name is skipped.
    if (text.empty() && !shown_) return;
    // The banner is hidden by deactivating it, so the search must include inactive objects;
    // otherwise each new warning would build another banner.
    GameObject* g = GameObject::FindIncludingInactive(kObjectName);
    if (text.empty()) {
        if (g) g->SetActive(false);
        shown_ = false;
        return;
    }
    if (!g) {
        g = GameObject::Create(kObjectName);
        auto* canvas = g->AddComponent<Canvas>();
        canvas->sortOrder = 30000;  // over every scene's own UI
        GameObject* label = RectTransform::CreateUiObject("Text", g->transform());
        RectTransform::Of(label)->SetBox({0.5f, 1}, {0, -18}, {1200, 32});
        auto* t = label->AddComponent<ui::Text>();
        t->fontSize = 22;
        t->color = {1, 0.85f, 0.3f, 1};
        t->outline = true;
        t->outlineColor = {0, 0, 0, 0.8f};
        t->raycastTarget = false;
        GameObject::DontDestroyOnLoad(g);
    }
    g->SetActive(true);
    // The text is set here and not at creation, so a reused banner also follows a change from one
    // warning to the other.
    if (auto* t = g->GetComponentInChildren<ui::Text>(true); t && t->text != text) t->text = text;
    shown_ = true;
}

}  // namespace rv::ui
