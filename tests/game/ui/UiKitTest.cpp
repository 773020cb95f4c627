// The toolkit's builders make the named hierarchy drawn with the style sheet's values: a
// sheet with every value moved shows up in what they build.
#include <gtest/gtest.h>

#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiHud.h"
#include "game/ui/UiPanelArt.h"
#include "kits/vehicle/controls/TouchButton.h"
#include "tests/game/ui/UiFixture.h"

using namespace game;

namespace {

using namespace UiAnchor;
using Strings = std::vector<std::string>;

// Runs the builders against OddStyle and reads back what they made, so a builder that ignores the
// sheet and uses a built-in number fails. Some expectations are literals worked out from
// OddStyle's numbers, others read the field through style. Changing a number in OddStyle therefore
// means working out the matching literals here again.
class UiKitTest : public uitest::UiFixture {
protected:
    // Must stay declared before kit: members are constructed in declaration order, and kit is
    // built from this sheet.
    UiStyle style = uitest::OddStyle();
    UiKit kit{style};
};

TEST_F(UiKitTest, LabelsWearTheSheetsLookAndNeverTakeTouches) {
    rv::ui::Text* t =
        kit.Label("Score", Root(), UiRect::At(TopRight, {-10, -20}, {200, 50}), "12", {.size = 33});
    EXPECT_EQ(t->gameObject()->name(), "Score");
    EXPECT_EQ(Rect(t->gameObject())->anchorMin, TopRight);
    EXPECT_EQ(Rect(t->gameObject())->anchoredPosition, glm::vec2(-10, -20));
    EXPECT_EQ(t->fontSize, 33);
    // The options name only a size, so colour, alignment and weight fall back to white, centred
    // and bold.
    EXPECT_EQ(t->color, style.colors.white);
    EXPECT_EQ(t->alignment, rv::ui::TextAnchor::MiddleCenter);
    EXPECT_EQ(t->fontStyle, rv::ui::FontStyle::Bold);
    // False because OddStyle switches label.shadow off.
    EXPECT_FALSE(t->shadow);
    EXPECT_EQ(t->outlineColor, style.label.outlineColor);
    // A label that took raycasts would catch touches meant for the button it lies on.
    EXPECT_FALSE(t->raycastTarget);
    // Passing look replaces the sheet's ordinary label look, so the outline now comes from
    // lightLabel.
    rv::ui::Text* light = kit.Label("Flash", Root(), UiRect::Fill(), " ",
                                    {.color = style.colors.flash, .look = &style.lightLabel});
    EXPECT_EQ(light->outlineColor, style.lightLabel.outlineColor);
    EXPECT_EQ(light->color, style.colors.flash);
    // Fill with insets works like RectTransform::Stretch.
    rv::GameObject* inset = kit.Box("Inset", Root(), UiRect::Fill(10, 20, 30, 40));
    // A free-standing rect does the same arithmetic for reference. The four insets all differ, so
    // two swapped sides would show.
    rv::ui::RectTransform ref;
    ref.Stretch(10, 20, 30, 40);
    EXPECT_EQ(Rect(inset)->sizeDelta, ref.sizeDelta);
    EXPECT_EQ(Rect(inset)->anchoredPosition, ref.anchoredPosition);
}

TEST_F(UiKitTest, PanelsShareOneSlicedPicturePerRadius) {
    // Half the short side of 240 by 60 is exactly 30, so the requested radius passes the upper
    // limit unchanged.
    const rv::ui::Sprite* a = UiPanelArt::Panel(style, {240, 60}, 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "UI_Panel_r30");
    // Compares pointers: asking again must return the same sprite, not an equal copy.
    EXPECT_EQ(UiPanelArt::Panel(style, {240, 60}, 30), a);
    EXPECT_EQ(UiPanelArt::Panel(style, {700, 300}, 30), a);  // any size: the same small picture
    EXPECT_EQ(a->textureSize, UiPanelArt::SliceSize(30));
    // In a border, x and z are the two side widths, y and w those at top and bottom. Each sum must
    // stay below the picture's size, or no middle would be left to stretch.
    EXPECT_EQ(a->border, UiPanelArt::SliceBorder(30));
    // The corners and the stretched middle fit the picture.
    EXPECT_LT(a->border.x + a->border.z, a->textureSize.x);
    EXPECT_LT(a->border.y + a->border.w, a->textureSize.y);
    // Half of 20 is 10, so the 50 asked for is cut to 10. In the next case half of 2 would be 1,
    // but the sheet's minimum takes over and gives 4.
    EXPECT_EQ(UiPanelArt::Panel(style, {100, 20}, 50)->name, "UI_Panel_r10");  // at most half the short side
    EXPECT_EQ(UiPanelArt::Panel(style, {2, 2}, 50)->name, "UI_Panel_r4");      // the sheet's smallest panel
    EXPECT_EQ(UiPanelArt::Panel(style, {64, 64}, 0)->name, "UI_Panel_r2");     // the sheet's smallest radius
    EXPECT_FALSE(UiPanelArt::IsStandIn(a));
    EXPECT_TRUE(UiPanelArt::IsStandIn(nullptr));
    EXPECT_TRUE(UiPanelArt::IsStandIn(rv::ui::Sprite::Register("UiTest_Plain", 0, {1, 1}, {0, 0, 1, 1})));
    // A panel image is sliced, so its corners keep their size however big it is drawn.
    rv::ui::Image* panel =
        kit.PanelBox("Panel", Root(), UiRect::Centered({0, 0}, {400, 200}), style.colors.panel, 30);
    EXPECT_EQ(panel->type, rv::ui::Image::Type::Sliced);
    // 400 by 200 allows a radius of up to 100, so 30 stands and the image shares the picture
    // fetched at the top.
    EXPECT_EQ(panel->sprite, a);
}

TEST_F(UiKitTest, DialogIsABackdropWithATitledPanel) {
    UiDialogParts d = UiDialogs::Dialog(kit, "quitDialog", Root(), {600, 400}, "QUIT?");
    EXPECT_EQ(d.root->name(), "quitDialog");
    EXPECT_EQ(Rect(d.root)->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(d.backdrop->color, style.colors.dim);
    EXPECT_TRUE(d.backdrop->raycastTarget);  // the HUD below gets no touches
    // The backdrop is the root's own image and not a child, so the panel is the only child.
    EXPECT_EQ(ChildNames(d.root->transform()), Strings{"Panel"});
    EXPECT_EQ(UiDialogs::PanelOf(d.root), d.body());
    EXPECT_EQ(Rect(d.panel)->sizeDelta, glm::vec2(600, 400));
    EXPECT_EQ(d.panelImage->color, style.colors.panel);
    // 12 is radii.panel, well under the limit of 200 that half the panel's height would set.
    EXPECT_EQ(d.panelImage->sprite->name, "UI_Panel_r12");
    EXPECT_EQ(ChildNames(d.body()), (Strings{"TitleBar", "Title"}));
    // The bar hangs from the panel's top edge, so titleY 60 becomes -60.
    EXPECT_EQ(Rect(d.titleBar->gameObject())->anchoredPosition, glm::vec2(0, -60));
    // The width is the panel's 600 less titleBarInset 20, and the height is titleBarHeight.
    EXPECT_EQ(Rect(d.titleBar->gameObject())->sizeDelta, glm::vec2(580, 70));
    EXPECT_EQ(d.titleBar->sprite->name, "UI_Panel_r10");
    EXPECT_FALSE(d.titleBar->raycastTarget);
    EXPECT_EQ(d.title->text, "QUIT?");
    EXPECT_EQ(d.title->fontSize, 51);
    // Here titleInset 30 comes off the 600, and 64 is titleHeight.
    EXPECT_EQ(Rect(d.title->gameObject())->sizeDelta, glm::vec2(570, 64));

    // The row is centred on x 0: three buttons at a step of 240 start one full step to the left.
    // The middle one has neither caption nor icon and still takes its place.
    const auto row = UiDialogs::ButtonRow(kit, d.body(), -120, {200, 80}, 240,
                                          {{"Btn_Yes", "YES", style.colors.green},
                                           {"Btn_Mid", "", style.colors.grey},
                                           {"Btn_No", "NO", style.colors.red, "UI_Home"}});
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(Rect(row[0].root)->anchoredPosition, glm::vec2(-240, -120));
    EXPECT_EQ(Rect(row[1].root)->anchoredPosition, glm::vec2(0, -120));
    EXPECT_EQ(Rect(row[2].root)->anchoredPosition, glm::vec2(240, -120));
    EXPECT_EQ(row[2].background->color, style.colors.red);
    // The buttons become direct children of the panel, after the title, with no row object in
    // between.
    EXPECT_EQ(ChildNames(d.body()), (Strings{"TitleBar", "Title", "Btn_Yes", "Btn_Mid", "Btn_No"}));

    EXPECT_FALSE(UiDialogs::Overlay(kit, "loading", Root(), style.colors.shade, false)->raycastTarget);

    // A tween fades the whole dialog through one group on its root.
    EXPECT_EQ(d.root->GetComponent<rv::CanvasGroup>(), nullptr);
    // The first call adds the group and later calls return the same one, so repeated fades don't
    // pile up components.
    rv::CanvasGroup* group = UiKit::FadeGroup(d.root);
    EXPECT_EQ(UiKit::FadeGroup(d.root), group);
    group->SetAlpha(0.25f);
    // The title itself isn't changed; it picks up the alpha from the group on its ancestor.
    EXPECT_FLOAT_EQ(d.title->GroupAlpha(), 0.25f);
}

TEST_F(UiKitTest, ButtonsCarryIconAndCaptionAsOneCentredGroup) {
    int clicks = 0;
    UiButtonParts both = UiButtons::Button(kit, "Btn_Play", Root(), UiRect::Centered({0, 0}, {300, 80}),
                                           "PLAY", style.colors.green, {.icon = "UI_Play"});
    // The handler captures the local counter by reference; Press runs it at once, so the count can
    // be read on the next line.
    UiButtons::OnClick(both.button, [&] { ++clicks; });
    both.button->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(both.button->targetGraphic, both.background);
    // Half the height would be 40, so the limit of 18 decides.
    EXPECT_EQ(both.background->sprite->name,
              "UI_Panel_r18");  // corners: half the height, at most buttonMax
    EXPECT_EQ(ChildNames(both.transform()), (Strings{"Icon", "Text"}));
    EXPECT_EQ(both.caption->fontSize, 31);
    EXPECT_FALSE(both.icon->raycastTarget);
    EXPECT_TRUE(both.icon->preserveAspect);
    const rv::ui::RectTransform *icon = Rect(both.icon->gameObject()),
                                *text = Rect(both.caption->gameObject());
    EXPECT_FLOAT_EQ(icon->sizeDelta.x, 80 * 0.6f);
    // The caption's rect is captionSlack wider than its text, so the slack is taken off to get the
    // text's real ends.
    const float textW = text->sizeDelta.x - style.button.captionSlack;
    const float left = icon->anchoredPosition.x - icon->sizeDelta.x / 2,
                right = text->anchoredPosition.x + textW / 2;
    EXPECT_NEAR(left, -right, 0.01f);  // the group is centred
    // The space from the icon's right edge to the text's left edge must equal iconGap, which
    // OddStyle sets to 10.
    EXPECT_NEAR(text->anchoredPosition.x - textW / 2 - (icon->anchoredPosition.x + icon->sizeDelta.x / 2), 10,
                0.01f);

    UiButtonParts iconOnly =
        UiButtons::Button(kit, "Btn_Pause", Root(), UiRect::At(TopLeft, {64, -64}, {92, 70}), "",
                          style.colors.disc, {.sprite = "UI_Round", .icon = "UI_Pause"});
    // A sprite given in the options replaces the rounded panel picture.
    EXPECT_EQ(iconOnly.background->sprite->name, "UI_Round");
    EXPECT_EQ(iconOnly.caption, nullptr);
    // The sides differ on purpose of the check: 70 gives 42, while 92 would give 55.2.
    EXPECT_FLOAT_EQ(Rect(iconOnly.icon->gameObject())->sizeDelta.x, 70 * 0.6f);  // of the smaller side
    // With no icon, captionPadding 20 comes off the width of 200, leaving 180 for the text.
    UiButtonParts textOnly = UiButtons::Button(kit, "Btn_Ok", Root(), UiRect::Centered({0, 0}, {200, 20}),
                                               "OK", style.colors.blue);
    EXPECT_EQ(textOnly.icon, nullptr);
    // A caption alone keeps the padding free at the button's ends.
    EXPECT_EQ(Rect(textOnly.caption->gameObject())->sizeDelta,
              glm::vec2(200 - style.button.captionPadding, 20 - style.button.captionPaddingY));
    // Half of 20 is 10, which is below buttonMax, so here the height decides.
    EXPECT_EQ(textOnly.background->sprite->name, "UI_Panel_r10");
}

TEST_F(UiKitTest, RoundButtonsShowTheirIconOnTheDiscOrTheirCaption) {
    UiButtonParts r = UiButtons::Round(kit, "Btn_Reset", Root(), TopLeft, {64, -170}, "Reset", "UI_Retry");
    // Round takes no size: it comes from the sheet's round.size, and the icon is half of that, 35.
    EXPECT_EQ(Rect(r.root)->sizeDelta, glm::vec2(70, 70));
    EXPECT_EQ(r.background->sprite->name, "UI_Round");
    EXPECT_EQ(r.background->color, style.colors.roundButton);
    ASSERT_NE(r.icon, nullptr);
    EXPECT_EQ(r.icon->sprite->name, "UI_Retry");
    EXPECT_EQ(Rect(r.icon->gameObject())->sizeDelta, glm::vec2(35, 35));
    // A caption was passed, but it is made only when the icon has no art.
    EXPECT_EQ(r.caption, nullptr);
    // No art for the icon: the caption instead, in the light look.
    UiButtonParts c = UiButtons::Round(kit, "Btn_X", Root(), TopLeft, {0, 0}, "X", "UI_NoSuchIcon");
    EXPECT_EQ(c.icon, nullptr);
    ASSERT_NE(c.caption, nullptr);
    EXPECT_EQ(c.caption->gameObject()->name(), "Text");
    EXPECT_EQ(c.caption->fontSize, 19);
    // lightLabel is the source here, not the ordinary label look whose shadow OddStyle turns off.
    EXPECT_EQ(c.caption->shadow, style.lightLabel.shadow);
}

TEST_F(UiKitTest, TouchControlsHoldTheirKeysAndArt) {
    UiTouchParts gas =
        UiButtons::Touch(kit, "gasButton", Root(), UiRect::At(BottomRight, {-110, 140}, {150, 200}), "", "Up",
                         "W", "UI_PedalGas");
    EXPECT_EQ(gas.button->keyName, "Up");
    EXPECT_EQ(gas.button->altKeyName, "W");
    EXPECT_EQ(gas.button->targetGraphic, gas.image);
    // No colour was passed, so the sheet's touch colour applies; the NOS button below passes its
    // own.
    EXPECT_EQ(gas.image->color, style.colors.touch);
    EXPECT_TRUE(gas.image->preserveAspect);
    EXPECT_EQ(gas.caption, nullptr);
    UiTouchParts nos = UiButtons::Touch(kit, "NOSButton", Root(), UiRect::Centered({0, 0}, {120, 120}), "NOS",
                                        "LeftShift", nullptr, "UI_Round", style.colors.nos);
    // The null alternative key is stored as an empty name.
    EXPECT_EQ(nos.button->altKeyName, "");
    EXPECT_EQ(nos.image->color, style.colors.nos);
    EXPECT_EQ(nos.caption->fontSize, 27);
    // The art is drawn by the root's own image, so the caption is the only child.
    EXPECT_EQ(ChildNames(nos.root->transform()), Strings{"Text"});
}

TEST_F(UiKitTest, HudBarsCountersAndValueRows) {
    UiBarParts bar = UiHud::Bar(kit, "LifeBack", "Life", Root(), UiRect::Centered({0, -15}, {500, 34}), 4);
    // The margin of 4 is added on both sides: 500 + 8 by 34 + 8.
    EXPECT_EQ(Rect(bar.back->gameObject())->sizeDelta, glm::vec2(508, 42));
    // Both radii are half the height, 42 / 2 and 34 / 2, which gives the bar fully rounded ends.
    EXPECT_EQ(bar.back->sprite->name, "UI_Panel_r21");
    EXPECT_EQ(bar.fill->sprite->name, "UI_Panel_r17");
    EXPECT_EQ(bar.back->color, style.colors.slot);
    EXPECT_EQ(bar.fill->color, style.colors.gold);
    EXPECT_EQ(bar.fill->type, rv::ui::Image::Type::Filled);
    EXPECT_EQ(ChildNames(Root()), (Strings{"LifeBack", "Life"}));  // the well draws first
    // An explicit radius of 20 wins over the half height, which would be 40.
    EXPECT_EQ(
        UiHud::Bar(kit, "B", "F", Root(), UiRect::Centered({0, 0}, {500, 80}), 0, 20).fill->sprite->name,
        "UI_Panel_r20");

    UiCounterParts coins =
        UiHud::CounterRow(kit, "Coins", Root(), UiRect::At(TopRight, {-150, -44}, {240, 60}),
                          {.valueName = "coinText", .text = "250"});
    EXPECT_EQ(ChildNames(coins.root->transform()), (Strings{"CoinIcon", "coinText"}));
    EXPECT_EQ(coins.root->GetComponent<rv::ui::Image>()->color, style.colors.hudBack);
    EXPECT_EQ(coins.value->text, "250");
    EXPECT_EQ(coins.value->fontSize, 37);
    EXPECT_EQ(coins.value->color, style.colors.gold);
    EXPECT_FALSE(coins.icon->raycastTarget);

    rv::GameObject* panel = kit.Box("Panel", Root(), UiRect::Centered({0, 0}, {680, 480}));
    // Rows and heights are paired by index, and the shorter list sets how many rows are made, so
    // Extra leaves no objects behind.
    const auto values = UiHud::ValueRows(kit, panel->transform(),
                                         {{"EarnedRow", "EarnedLabel", "earned", "EARNED", "5"},
                                          {"TotalRow", "TotalLabel", "total", "TOTAL", "9"},
                                          {"Extra", "ExtraLabel", "extra", "X", "1"}},
                                         {70, 0});  // one height short: two rows
    ASSERT_EQ(values.size(), 2u);
    // Widgets are made in passes: both row backs, both icons, then a label and a value for each
    // row. All are direct children of the panel, so rows can't be picked out as subtrees.
    EXPECT_EQ(ChildNames(panel->transform()), (Strings{"EarnedRow", "TotalRow", "Icon", "Icon", "EarnedLabel",
                                                       "earned", "TotalLabel", "total"}));
    // The result holds the value texts, not the labels, and y is the second height, 0.
    EXPECT_EQ(Rect(values[1]->gameObject())->anchoredPosition, glm::vec2(140, 0));
    EXPECT_EQ(values[0]->fontSize, 37);
    EXPECT_EQ(
        panel->transform()->Find("EarnedRow")->gameObject()->GetComponent<rv::ui::Image>()->sprite->name,
        "UI_Panel_r9");
}

}  // namespace
