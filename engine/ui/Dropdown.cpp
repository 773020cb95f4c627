// The open list is built as the last child of the root canvas so that it draws over, and
// is hit before, everything else on that canvas. It opens below the dropdown, or above
// when there is no room below.
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DropdownItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace rv::ui {

// Clamps into the options and redraws the caption, leaving onValueChanged alone. With three
// options, 7 becomes 2 and -1 becomes 0; with none, the value is 0.
void Dropdown::SetValueWithoutNotify(int v) {
    value_ = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int v) {
    // Listeners hear only of a real change, judged after clamping: at value 2 of three options,
    // SetValue(9) warns, lands on 2 again and notifies nobody.
    const int before = value_;
    if (!options.empty() && (v < 0 || v >= static_cast<int>(options.size())))
        Log::Warn("Dropdown '{}': option {} out of 0..{}, clamped", name(), v, options.size() - 1);
    SetValueWithoutNotify(v);
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
    RefreshShownValue();
}

// The value goes back to 0 without onValueChanged being invoked.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // `options` is public and can shrink without value_ following, so the index is checked here;
    // out of range, the caption goes blank.
    const OptionData* o =
        (value_ >= 0 && value_ < static_cast<int>(options.size())) ? &options[value_] : nullptr;
    if (captionText) captionText->text = o ? o->text : "";
    if (captionImage) {
        captionImage->sprite = o ? o->image : nullptr;
        captionImage->SetEnabled(o && o->image);
    }
}

bool Dropdown::IsExpanded() const { return static_cast<bool>(list_); }

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    RectTransform* own = gameObject()->GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) canvas = c;  // the root-most
    if (!own || !canvas) {
        Log::Warn("Dropdown '{}': not under a canvas, cannot open its list", name());
        return;
    }
    // The rects are in screen pixels with y upward, while itemHeight is in canvas units. At s = 2,
    // five rows of 40 units take 400 pixels. For a dropdown 80 high at y = 300, below would start
    // at -100, so on a 1080-high screen the list starts at 380, its top edge. If neither side has
    // room, it stays below.
    const float s = canvas->ScaleFactor();
    const glm::vec4 r = own->GetWorldRect();
    const float rowPx = itemHeight * s;
    const float listPx = rowPx * static_cast<float>(options.size());
    float bottom = r.y - listPx;
    if (bottom < 0 && r.y + r.w + listPx <= Canvas::ScreenSize().y) bottom = r.y + r.w;

    GameObject* list = RectTransform::CreateUiObject("Dropdown List", canvas->transform());
    list_ = list;
    auto* lr = list->GetComponent<RectTransform>();
    // Dividing by s turns pixels back into the canvas units that layout works in.
    lr->SetBox({0, 0}, glm::vec2{r.x, bottom} / s, glm::vec2{r.z, listPx} / s, {0, 0});
    list->AddComponent<Image>()->color = {1, 1, 1, 1};
    for (size_t i = 0; i < options.size(); ++i) {
        const int index = static_cast<int>(i);
        GameObject* item = RectTransform::CreateUiObject(fmt::format("Item {}: {}", index, options[i].text),
                                                         list->transform());
        auto* ir = item->GetComponent<RectTransform>();
        // Anchored across the list's top edge, each row takes the list's full width and hangs i
        // rows down: row 2 sits at -80 for a height of 40.
        ir->anchorMin = {0, 1};
        ir->anchorMax = {1, 1};
        ir->pivot = {0.5f, 1};
        ir->anchoredPosition = {0, -itemHeight * static_cast<float>(i)};
        ir->sizeDelta = {0, itemHeight};
        auto* bg = item->AddComponent<Image>();
        bg->color = index == value_ ? glm::vec4(0.85f, 0.9f, 1, 1) : glm::vec4(1, 1, 1, 1);
        auto* button = item->AddComponent<DropdownItem>();
        // Set after AddComponent, which is early enough: the click listener reads index and owner
        // when it runs.
        button->index = index;
        button->owner = this;
        GameObject* label = RectTransform::CreateUiObject("Item Label", item->transform());
        label->GetComponent<RectTransform>()->Stretch(10, 2, 10, 2);
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->color = {0.1f, 0.1f, 0.1f, 1};
        text->alignment = TextAnchor::MiddleLeft;
        text->fontSize = captionText ? captionText->fontSize : 20;
        // Keeps the label, which draws over the row's image, out of hit tests.
        text->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) GameObject::Destroy(l);
    // Cleared at once, so IsExpanded is false whenever the object itself goes away.
    list_ = nullptr;
}

void Dropdown::OnClicked() {
    if (IsExpanded()) Hide();
    else Show();
}

void Dropdown::OnItemChosen(int index) {
    // Closing first means onValueChanged listeners find the list shut. Picking the current option
    // just closes it.
    Hide();
    SetValue(index);
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list hangs under the canvas, not under this object, so disabling the dropdown would
    // otherwise leave it open.
    Hide();
}

const MethodTable& Dropdown::Methods() const {
    static const MethodTable table(
        Selectable::Methods(),
        {RV_METHOD(Dropdown, Show), RV_METHOD(Dropdown, Hide), RV_METHOD(Dropdown, SetValue)});
    return table;
}

void Dropdown::Describe(nlohmann::json& out) const {
    Selectable::Describe(out);
    out["value"] = value_;
    if (value_ >= 0 && value_ < static_cast<int>(options.size())) out["text"] = options[value_].text;
}

}  // namespace rv::ui
