// HUD builders. Bars and rows keep the draw order the eye expects: wells and plates first,
// then what sits on them.
#include "game/ui/UiHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

using rv::Transform;

// Returns the image rather than the object; CounterRow takes the object from it to use as its
// root.
rv::ui::Image* UiHud::Plate(const UiKit& kit, const std::string& name, Transform* parent,
                            const UiRect& rect) {
    return kit.PanelBox(name, parent, rect, kit.colors().hudBack, kit.style().radii.plate);
}

// Icon and value are children of the plate, so their rects are relative to it and move with it.
// With the defaults on a 240 wide plate the icon spans 11 to 57 from the left and the value's box
// 52 to 232; a plate of another size may need its own rects.
UiCounterParts UiHud::CounterRow(const UiKit& kit, const std::string& name, Transform* parent,
                                 const UiRect& rect, const UiCounter& counter) {
    UiCounterParts p;
    p.root = Plate(kit, name, parent, rect)->gameObject();
    p.icon = kit.ImageBox(counter.iconName, p.root->transform(), counter.iconRect, kit.colors().white,
                          counter.sprite);
    p.icon->raycastTarget = false;
    p.value = kit.Label(counter.valueName, p.root->transform(), counter.valueRect, counter.text,
                        {.size = kit.style().fonts.value, .color = kit.colors().gold});
    return p;
}

// Well and fill are siblings under the parent, unlike the progress bar's nested fill, so moving or
// hiding the bar means handling both. The fill amount is left for the caller to set.
UiBarParts UiHud::Bar(const UiKit& kit, const std::string& backName, const std::string& fillName,
                      Transform* parent, const UiRect& rect, float inset, float radius,
                      std::optional<glm::vec4> fillColor) {
    // Only a negative radius asks for rounded ends; zero is kept and gives square corners. A
    // 200x20 fill gets radius 10, and with inset 3 its well is 206x26 with radius 13, again half
    // the height.
    const float r = radius < 0 ? rect.size.y * 0.5f : radius;
    UiRect well = rect;
    well.size += glm::vec2(2 * inset);
    UiBarParts p;
    // Adding the inset to the radius keeps the rim equally wide round the corners. The well is
    // made first so that it lies under the fill.
    p.back = kit.PanelBox(backName, parent, well, kit.colors().slot, r + inset);
    p.fill = kit.PanelBox(fillName, parent, rect, fillColor.value_or(kit.colors().gold), r);
    p.fill->type = rv::ui::Image::Type::Filled;
    p.fill->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    return p;
}

std::vector<rv::ui::Text*> UiHud::ValueRows(const UiKit& kit, Transform* parent,
                                            const std::vector<UiValueRow>& rows, const std::vector<float>& ys,
                                            const UiValueRowLayout& l) {
    const UiStyle& s = kit.style();
    // Rows and heights are paired by index and the surplus of the longer list is dropped, so the
    // result can be shorter than `rows`.
    const size_t n = std::min(rows.size(), ys.size());
    // All plates go in before any icon or text, so where rows are closer than a plate's height, no
    // plate covers a neighbour's contents.
    for (size_t i = 0; i < n; ++i)
        kit.PanelBox(rows[i].rowName, parent, UiRect::Centered({0, ys[i]}, l.rowSize), s.colors.slot,
                     s.radii.row)
            ->raycastTarget = false;
    // With the default layout the coin spans x 20 to 60, starting where the label's box (-260 to
    // 20) ends and lying over the left end of the value's box (20 to 260).
    for (size_t i = 0; i < n; ++i)
        kit.Icon(parent, UiRect::Centered({l.iconX, ys[i]}, l.iconSize), "UI_Coin");
    std::vector<rv::ui::Text*> values;
    for (size_t i = 0; i < n; ++i) {
        kit.Label(rows[i].labelName, parent, UiRect::Centered({l.labelX, ys[i]}, l.labelSize), rows[i].label,
                  {.size = s.fonts.body});
        // Only the value labels are handed back, since they are what changes later; plates, icons
        // and captions stay reachable by parent.
        values.push_back(kit.Label(rows[i].valueName, parent,
                                   UiRect::Centered({l.valueX, ys[i]}, l.valueSize), rows[i].value,
                                   {.size = s.fonts.value, .color = s.colors.gold}));
    }
    return values;
}

// Every box is a fraction of the dial's size, so the layout scales with the style, while the font
// sizes are separate style values and must be changed along with it. The texts are placeholders
// until the caller writes to the returned labels.
UiSpeedometerParts UiHud::Speedometer(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                      glm::vec2 anchor, glm::vec2 centre) {
    const UiStyle::Speedometer& g = kit.style().speedometer;
    const float d = g.size;
    UiSpeedometerParts p;
    p.root = kit.Box(name, parent, UiRect::At(anchor, centre, {d, d}));
    rv::Transform* t = p.root->transform();
    p.face = kit.ImageBox("Dial", t, UiRect::Fill(), kit.colors().white, "UI_Gauge");
    p.face->raycastTarget = false;
    // The needle picture is as tall as the dial and turns about its middle, the dial's centre.
    p.needle = kit.ImageBox("kmpNeedle", t, UiRect::Centered({0, 0}, {d * 32.0f / 256.0f, d}), g.needle,
                            "UI_Needle");
    p.needle->raycastTarget = false;
    const glm::vec4 white = kit.colors().white;
    // For a dial of 200 this box is 140x60 and centred 12 below the middle; the unit's centre is
    // 46 below it.
    p.speed = kit.Label("speedText", t, UiRect::Centered({0, -d * 0.06f}, {d * 0.7f, d * 0.3f}), "0",
                        {.size = g.font, .color = white});
    p.unit = kit.Label("speedUnit", t, UiRect::Centered({0, -d * 0.23f}, {d * 0.6f, d * 0.13f}), "km/h",
                       {.size = g.unitFont, .color = kit.colors().subtitle, .look = &kit.style().lightLabel});
    // The distance sits in the dial's open bottom: the value right-aligned, the unit after it.
    p.distance = kit.Label(
        "distanceText", t, UiRect::Centered({-d * 0.23f, -d * 0.39f}, {d * 0.44f, d * 0.15f}), "0.00",
        {.size = g.distanceFont, .color = kit.colors().gold, .align = rv::ui::TextAnchor::MiddleRight});
    // For a dial of 200 the distance box ends 2 left of the middle and this one starts 2 right of
    // it. As the texts are aligned towards each other, the gap stays the same while the number
    // grows to the left.
    p.distanceUnit =
        kit.Label("distanceUnit", t, UiRect::Centered({d * 0.13f, -d * 0.39f}, {d * 0.24f, d * 0.15f}), "km",
                  {.size = g.unitFont,
                   .color = kit.colors().subtitle,
                   .align = rv::ui::TextAnchor::MiddleLeft,
                   .look = &kit.style().lightLabel});
    return p;
}

}  // namespace game
