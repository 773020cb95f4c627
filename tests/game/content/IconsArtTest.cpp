#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/ImageCanvas.h"
#include "game/content/art/Icons.h"

using namespace game;

namespace {

TEST(Icons, EveryNamedSpriteHasContentAndDetail) {
    const auto names = content::Icons::Names();
    ASSERT_GE(names.size(), 35u);
    for (const auto& name : names) {
        const rv::Image img = content::Icons::ByName(name);
        SCOPED_TRACE(name);
        ASSERT_FALSE(img.Empty());
        ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4);
        // Power-of-two sides suit the GPU.
        EXPECT_EQ(img.width & (img.width - 1), 0);
        EXPECT_EQ(img.height & (img.height - 1), 0);
        const float cover = rv::ImageCanvas::Coverage(img);
        EXPECT_GT(cover, 0.01f);
        EXPECT_TRUE(rv::ImageCanvas::HasDetail(img));
        // Something transparent around it too, except the full-bleed flags and panel.
        if (name.rfind("flag_", 0) != 0 && name != "panel") {
            EXPECT_LT(cover, 0.99f);
        }
    }
}

TEST(Icons, FlagsAreDistinctAndSizedTwoToOne) {
    const auto& codes = content::Icons::LanguageCodes();
    ASSERT_EQ(codes, (std::vector<std::string>{"en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es"}));
    std::vector<rv::Image> flags;
    for (const auto& code : codes) {
        const rv::Image f = content::Icons::Flag(code, 128);
        EXPECT_EQ(f.width, 128);
        EXPECT_EQ(f.height, 64);
        EXPECT_GT(rv::ImageCanvas::Coverage(f), 0.9f) << code;
        for (const auto& other : flags) EXPECT_NE(f.rgba, other.rgba) << code;
        flags.push_back(f);
    }
    // A few recognisable pixels: the red disc of Japan, the black band of Germany, the blue hoist of France.
    EXPECT_GT(flags[5].At(64, 32)[0], 150);
    EXPECT_LT(flags[5].At(64, 32)[1], 60);
    EXPECT_LT(flags[4].At(64, 10)[0], 60);
    EXPECT_GT(flags[1].At(20, 40)[2], 120);
    EXPECT_LT(flags[1].At(20, 40)[0], 40);
}

TEST(Icons, SizesScaleAndBadRequestsFallBack) {
    rv::Log::SetQuiet(true);
    EXPECT_EQ(content::Icons::Coin(64).width, 64);
    EXPECT_EQ(content::Icons::SteeringWheel(512).height, 512);
    EXPECT_EQ(content::Icons::Pause(0).width, 8);  // clamped, never empty
    EXPECT_EQ(content::Icons::ByName("no-such-icon").width, 1);
    const rv::Image unknown = content::Icons::Flag("xx", 64);
    EXPECT_EQ(unknown.width, 64);
    EXPECT_GT(rv::ImageCanvas::Coverage(unknown), 0.9f);
    // On and off switches differ.
    EXPECT_NE(content::Icons::SoundOn().rgba, content::Icons::SoundOff().rgba);
    EXPECT_NE(content::Icons::MusicOn().rgba, content::Icons::MusicOff().rgba);
    // The glow is brightest in the middle and fades to nothing at the border.
    const rv::Image glow = content::Icons::Glow(64);
    EXPECT_GT(glow.At(32, 32)[3], 240);
    EXPECT_EQ(glow.At(0, 0)[3], 0);
}

}  // namespace
