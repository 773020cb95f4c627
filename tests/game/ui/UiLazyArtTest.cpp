// The toolkit paints art only for what is on screen: a panel nobody shows is never painted,
// and is painted on the first frame it shows; a hidden dialog of a size never seen before
// costs no painting at all.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiPanelArt.h"
#include "tests/game/ui/UiFixture.h"

using namespace game;

namespace {

class UiLazyArtTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine->AddSystem(std::make_unique<rv::ui::UiSystem>());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(1.0 / 60.0);
    }
    UiKit kit;
};

TEST_F(UiLazyArtTest, APanelIsPaintedTheFirstFrameItShowsAndNeverWhileHidden) {
    // Radii no other test uses, so their sprites are fresh in this process.
    rv::ui::Image* shown =
        kit.PanelBox("Shown", Root(), UiRect::Centered({0, 0}, {300, 120}), kit.colors().panel, 41);
    rv::GameObject* hiddenGO = kit.Box("Dialog", Root(), UiRect::Centered({0, 0}, {500, 300}));
    rv::ui::Image* hidden = kit.AddPanel(hiddenGO, kit.colors().panel, 43);
    hiddenGO->SetActive(false);
    ASSERT_FALSE(UiPanelArt::IsStandIn(shown->sprite));
    EXPECT_FALSE(shown->sprite->Painted()) << "building paints nothing";
    EXPECT_FALSE(hidden->sprite->Painted());
    Frames(3);
    EXPECT_TRUE(shown->sprite->Painted());
    EXPECT_FALSE(hidden->sprite->Painted()) << "a hidden panel is not painted";
    EXPECT_EQ(rv::Draw2D::TexturePaints(shown->sprite->texture), 1) << "painted once, not every frame";
    hiddenGO->SetActive(true);
    Frames(1);
    EXPECT_TRUE(hidden->sprite->Painted());
}

TEST_F(UiLazyArtTest, TheSkinsIconsWaitForTheirFirstDraw) {
    // Installing the skin registers every icon without painting any; one drawn icon is painted.
    const rv::ui::Sprite* video = rv::ui::Sprite::Find("UI_Video");
    ASSERT_NE(video, nullptr);
    const bool videoWasPainted = video->Painted();  // an earlier test in this process may have drawn it
    kit.Icon(Root(), UiRect::Centered({0, 0}, {64, 64}), "UI_Gauge");
    Frames(1);
    EXPECT_TRUE(rv::ui::Sprite::Find("UI_Gauge")->Painted());
    EXPECT_EQ(video->Painted(), videoWasPainted);
}

}  // namespace
