// The skin puts a real picture behind every sprite the driving HUD and its dialogs show,
// including the switch sprites GamePlayManager swaps in, and installing twice changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/driving/GamePlayManager.h"
#include "game/scenes/DrivingSceneBuilder.h"
#include "game/ui/UiSkin.h"

using namespace game;

namespace {

bool HoldsPicture(const rv::ui::Sprite* s) {
    return s && s->texture != 0 && (s->textureSize.x > 1 || s->textureSize.y > 1);
}

TEST(UiSkin, EverySpriteTheDrivingHudUsesHoldsAPictureAfterInstall) {
    rv::Log::SetQuiet(true);
    auto engine = std::make_unique<rv::Engine>(rv::EngineOptions{.memorySettings = true});
    rv::SceneManager::ClearRegistry();
    DrivingSceneObjects scene;
    // The builder's stand-ins come first, as when a test scene ran before the skin.
    UiSkin::RegisterStandIns();
    rv::SceneManager::Register("Level1", [&scene] {
        UiSkin::Install();
        scene = DrivingSceneBuilder::Build();
    });
    ASSERT_TRUE(rv::SceneManager::LoadImmediately("Level1"));
    EXPECT_TRUE(UiSkin::Installed());

    int pictured = 0;
    for (rv::ui::Image* img : rv::GameObject::FindObjectsOfType<rv::ui::Image>(true)) {
        if (!img->sprite) continue;  // plain colour backdrops
        EXPECT_TRUE(HoldsPicture(img->sprite)) << img->gameObject()->name() << " shows " << img->sprite->name;
        ++pictured;
    }
    EXPECT_GT(pictured, 30);

    const GamePlayManager& gm = *scene.managers.gamePlayManager;
    for (const rv::ui::Sprite* s : {gm.soundOnSprite, gm.soundOFfSprite, gm.musicOnSprite, gm.musicOffSprite,
                                    gm.Control_On, gm.Control_Off})
        EXPECT_TRUE(HoldsPicture(s)) << (s ? s->name : "null");
    EXPECT_NE(gm.soundOnSprite, gm.soundOFfSprite);

    // A second install keeps the same textures.
    const rv::TextureId before = rv::ui::Sprite::Find("UI_Pause")->texture;
    UiSkin::Install();
    EXPECT_EQ(rv::ui::Sprite::Find("UI_Pause")->texture, before);
    for (const std::string& name : UiSkin::SpriteNames())
        EXPECT_TRUE(HoldsPicture(rv::ui::Sprite::Find(name))) << name;

    engine.reset();
    rv::SceneManager::ClearRegistry();
}

}  // namespace
