// The toolkit's menu widgets: cards with a lock and a price, switches, progress bars with
// their percentage, and rows of choices.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UiCards.h"
#include "game/ui/UiControls.h"
#include "tests/game/ui/UiFixture.h"

using namespace game;

namespace {

using Strings = std::vector<std::string>;

// Builds cards, switches, progress bars and a row of choices through one kit and checks the
// objects, the looks and the behaviour that come back. Each widget call returns a struct of parts,
// and the tests work through those parts: first the child names and sprites, then a press or a new
// value, then the state it leaves. Colours are compared with the style the kit was built from, not
// with literals. Some parts exist only on request, so the tests also build a plainer widget and
// expect null for what it lacks.
class UiMenuWidgets : public uitest::UiFixture {
protected:
    UiStyle style = uitest::OddStyle();
    // Must stay below style: members are initialised in the order they are declared, and the kit
    // reads the style as it is built.
    UiKit kit{style};
};

TEST_F(UiMenuWidgets, CardShowsPictureTitleAndPriceUnderALockUntilOwned) {
    UiCardParts card =
        UiCards::Card(kit, "Location2", Root(), UiRect::Centered({0, 0}, {300, 360}),
                      {.title = "SNOW", .picture = "UI_Play", .price = "2000", .locked = true});
    // The names are compared as an ordered list, so a child in the wrong place fails just as a
    // missing one does.
    EXPECT_EQ(ChildNames(card.root->transform()), (Strings{"Picture", "Title", "Lock", "Price"}));
    EXPECT_EQ(card.button->targetGraphic, card.background);
    EXPECT_EQ(card.background->color, style.colors.panel);
    EXPECT_TRUE(card.picture->preserveAspect);
    EXPECT_EQ(card.title->text, "SNOW");
    EXPECT_EQ(card.price->text, "2000");
    EXPECT_EQ(card.price->color, style.colors.gold);
    EXPECT_EQ(card.priceIcon->sprite->name, "UI_Coin");
    EXPECT_EQ(card.lock->transform()->Find("Icon")->gameObject()->GetComponent<rv::ui::Image>()->sprite->name,
              "UI_Lock");
    EXPECT_EQ(card.lock->GetComponent<rv::ui::Image>()->color, style.colors.lockShade);
    EXPECT_TRUE(card.lock->activeSelf());
    EXPECT_TRUE(card.priceRow->activeSelf());
    // Rows from the bottom: price, then title above it; the picture takes what is left.
    const glm::vec4 cardRect = Rect(card.root)->GetWorldRect(),
                    title = Rect(card.title->gameObject())->GetWorldRect(),
                    price = Rect(card.priceRow)->GetWorldRect(),
                    pic = Rect(card.picture->gameObject())->GetWorldRect();
    EXPECT_LT(price.y, title.y);
    // A world rect holds x, y, width and height with y growing upward, so y + w is a top edge. The
    // 0.01 allows for float rounding where the title and the picture meet.
    EXPECT_LE(title.y + title.w, pic.y + 0.01f);
    EXPECT_LE(pic.y + pic.w, cardRect.y + cardRect.w);
    // A locked card is still pressed through its own button (the shade takes no touches).
    EXPECT_FALSE(card.lock->GetComponent<rv::ui::Image>()->raycastTarget);
    int pressed = 0;
    card.button->onClick.AddListener([&] { ++pressed; });
    // Press goes to the button directly, with no pointer involved, so it cannot show that a touch
    // gets past the shade; the raycastTarget check above covers that half.
    card.button->Press();
    EXPECT_EQ(pressed, 1);
    // Unlocking hides the lock and the price row but keeps both objects, which is why they can
    // still be read afterwards.
    card.SetLocked(false);
    EXPECT_FALSE(card.lock->activeSelf());
    EXPECT_FALSE(card.priceRow->activeSelf());

    // With no picture or price given, those children are not built at all. The lock is built even
    // here and only starts inactive.
    UiCardParts owned =
        UiCards::Card(kit, "Car0", Root(), UiRect::Centered({0, 0}, {300, 360}), {.title = "CAR"});
    EXPECT_EQ(ChildNames(owned.root->transform()), (Strings{"Title", "Lock"}));
    EXPECT_EQ(owned.priceRow, nullptr);
    EXPECT_FALSE(owned.lock->activeSelf());
}

TEST_F(UiMenuWidgets, ToggleFlipsOnEveryPressAndShowsItsCheckWhileOn) {
    UiToggleParts t =
        UiControls::Toggle(kit, "SoundToggle", Root(), UiRect::Centered({0, 0}, {400, 60}), "SOUND", true);
    EXPECT_EQ(ChildNames(t.root->transform()), (Strings{"Background", "Label"}));
    EXPECT_EQ(ChildNames(t.background->transform()), Strings{"Checkmark"});
    // The hit area is a graphic on the root itself, so the switch answers over the whole 400 x 60
    // row and not just on its box.
    EXPECT_EQ(t.toggle->targetGraphic, t.hitArea);
    EXPECT_EQ(t.hitArea->gameObject(), t.root);
    EXPECT_EQ(t.caption->alignment, rv::ui::TextAnchor::MiddleLeft);
    EXPECT_TRUE(t.toggle->isOn());
    EXPECT_TRUE(t.checkmark->enabled());
    std::vector<bool> reported;
    t.toggle->onValueChanged.AddListener([&](bool on) { reported.push_back(on); });
    // One press is a pointer down followed by an up. The switch starts on, so the two presses
    // report false and then true, and it ends on again.
    for (int i = 0; i < 2; ++i) {
        t.toggle->OnPointerDown();
        t.toggle->OnPointerUp();
    }
    EXPECT_EQ(reported, (std::vector<bool>{false, true}));
    // The switch is on at this point, so this is a real change made from code, and the checkmark
    // has to follow it without a pointer.
    t.toggle->SetIsOn(false);
    EXPECT_FALSE(t.checkmark->enabled());
    UiToggleParts off =
        UiControls::Toggle(kit, "MusicToggle", Root(), UiRect::Centered({0, 0}, {96, 48}), "", false);
    EXPECT_EQ(off.caption, nullptr);
    EXPECT_FALSE(off.checkmark->enabled());
}

TEST_F(UiMenuWidgets, ProgressBarWritesItsFillAsAWholePercentage) {
    UiProgressParts bar =
        UiControls::ProgressBar(kit, "LoadingBar", Root(), UiRect::Centered({0, -200}, {600, 40}));
    EXPECT_EQ(ChildNames(bar.root->transform()), (Strings{"Fill", "Percent"}));
    EXPECT_EQ(bar.fill->type, rv::ui::Image::Type::Filled);
    EXPECT_EQ(bar.percent->text, "0%");
    struct Case {
        float progress, fill;
        const char* text;
    };
    // The text rounds to the nearest whole percent while the fill keeps the exact value: 0.456
    // reads 46%, and 0.999 already reads 100% with the fill still short of full. Values outside 0
    // to 1 are clamped. NaN has its own case because it compares false with both limits and could
    // slip through a plain clamp.
    const Case cases[] = {{0.456f, 0.456f, "46%"},
                          {0.994f, 0.994f, "99%"},
                          {0.999f, 0.999f, "100%"},
                          {1, 1, "100%"},
                          {1.5f, 1, "100%"},
                          {-0.2f, 0, "0%"},
                          {std::numeric_limits<float>::quiet_NaN(), 0, "0%"}};
    for (const Case& c : cases) {
        bar.SetProgress(c.progress);
        EXPECT_FLOAT_EQ(bar.fill->fillAmount(), c.fill) << c.progress;
        EXPECT_EQ(bar.percent->text, c.text) << c.progress;
    }
    UiProgressParts plain =
        UiControls::ProgressBar(kit, "Bar", Root(), UiRect::Centered({0, 0}, {300, 20}), false);
    EXPECT_EQ(plain.percent, nullptr);
    // With no percentage text to write, SetProgress still has to move the fill.
    plain.SetProgress(0.5f);
    EXPECT_FLOAT_EQ(plain.fill->fillAmount(), 0.5f);
}

TEST_F(UiMenuWidgets, ChoiceRowPlacesMarkedChoicesSideBySide) {
    const auto row = UiControls::ChoiceRow(kit, Root(), -105, {150, 118}, 180,
                                           {{"Btn_en", "Mark_en", "ENGLISH", "UI_Play"},
                                            {"Btn_ar", "Mark_ar", "العربية", nullptr, "UI_ControlOn"}});
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(row.size(), 2u);
    // The 180 is the distance between centres and the row is centred on x = 0, so two choices
    // stand at -90 and +90, both at the given height of -105.
    EXPECT_EQ(Rect(row[0].button.root)->anchoredPosition, glm::vec2(-90, -105));
    EXPECT_EQ(Rect(row[1].button.root)->anchoredPosition, glm::vec2(90, -105));
    EXPECT_EQ(ChildNames(row[0].button.transform()), (Strings{"Mark_en", "Icon", "Text"}));
    EXPECT_EQ(ChildNames(row[1].button.transform()), (Strings{"Mark_ar", "Text"}));  // no icon asked for
    // The first choice names no mark sprite and gets UI_ControlOff; the second names UI_ControlOn
    // as its fifth value.
    EXPECT_EQ(row[0].mark->sprite->name, "UI_ControlOff");
    EXPECT_EQ(row[1].mark->sprite->name, "UI_ControlOn");
    // The mark is 8 units smaller than its 150 x 118 button in each direction, giving 142 x 110.
    EXPECT_EQ(Rect(row[0].mark->gameObject())->sizeDelta, glm::vec2(142, 110));
    EXPECT_EQ(row[0].button.background->color, style.colors.slot);
    // Every widget of the row draws (the Arabic caption shapes to glyphs too).
    EXPECT_GT(rv::ui::UiSystem::Collect().size(), 8u);
}

}  // namespace
