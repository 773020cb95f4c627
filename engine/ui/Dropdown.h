// A dropdown: a caption showing the chosen option; a click opens a list of the options
// (a "Dropdown List" object over the rest of the canvas, one "Item i: text" button per
// option); choosing one sets the value, reports it and closes the list.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace rv {
class GameObject;
}

namespace rv::ui {

class Text;
class Image;
class Sprite;

class Dropdown : public Selectable {
public:
    struct OptionData {
        std::string text;
        const Sprite* image = nullptr;
    };

    std::vector<OptionData> options;
    Text* captionText = nullptr;    // shows the chosen option's text
    Image* captionImage = nullptr;  // shows the chosen option's image, if any
    float itemHeight = 40;          // canvas units per list row
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    void SetValue(int v);  // clamped into the options; notifies on change
    void SetValueWithoutNotify(int v);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const;
    GameObject* list() const { return list_.Get(); }

    void Start() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;
    const MethodTable& Methods() const override;
    const char* TypeName() const override { return "Dropdown"; }

    // Called by the list's items.
    void OnItemChosen(int index);

protected:
    void OnClicked() override;

private:
    int value_ = 0;
    Handle<GameObject> list_;
};

}  // namespace rv::ui
