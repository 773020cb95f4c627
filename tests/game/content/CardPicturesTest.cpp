// The menu cards' pictures: each location card shows its own location (not one picture in
// four tints), and a promoted app's tile finds its poster from the app's data.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ImageCanvas.h"
#include "game/content/art/PromoPosters.h"
#include "game/scenes/MainMenuSceneBuilder.h"

using namespace game;

namespace {

// Per-pixel luminance, normalised to mean 0 and deviation 1: what is left of a picture
// once its colours' tint and brightness are taken out.
std::vector<float> Shape(const rv::Image& img) {
    std::vector<float> l;
    l.reserve(static_cast<size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint8_t* p = img.At(x, y);
            l.push_back(0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2]);
        }
    double mean = 0, var = 0;
    for (float v : l) mean += v;
    mean /= static_cast<double>(l.size());
    for (float v : l) var += (v - mean) * (v - mean);
    const float sd = static_cast<float>(std::sqrt(var / static_cast<double>(l.size()))) + 1e-3f;
    for (float& v : l) v = (v - static_cast<float>(mean)) / sd;
    return l;
}

float Correlation(const std::vector<float>& a, const std::vector<float>& b) {
    double s = 0;
    for (size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
    return static_cast<float>(s / static_cast<double>(a.size()));
}

float MeanColourDifference(const rv::Image& a, const rv::Image& b) {
    double d = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) d += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return static_cast<float>(d / static_cast<double>(a.rgba.size()) / 255.0);
}

TEST(LocationCardPicture, TheFourLocationsLookClearlyDifferentAndTheSameEachTime) {
    rv::Log::SetQuiet(true);
    std::vector<rv::Image> pictures;
    for (int i = 0; i < 4; ++i) {
        pictures.push_back(MainMenuSceneBuilder::LocationPicture(i));
        const rv::Image& p = pictures.back();
        ASSERT_EQ(p.width, MainMenuSceneBuilder::kLocationPicture.x);
        ASSERT_EQ(p.height, MainMenuSceneBuilder::kLocationPicture.y);
        EXPECT_TRUE(rv::ImageCanvas::HasDetail(p)) << i;
        EXPECT_EQ(MainMenuSceneBuilder::LocationPicture(i).rgba, p.rgba) << i;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            // Other colours ...
            EXPECT_GT(MeanColourDifference(pictures[i], pictures[j]), 0.08f) << i << " vs " << j;
            // ... and other shapes: recolouring one picture would keep its shape (correlation 1).
            EXPECT_LT(Correlation(Shape(pictures[i]), Shape(pictures[j])), 0.8f) << i << " vs " << j;
        }
}

TEST(PromoPosters, AnAppsTileFindsItsPosterFromItsPictureThenItsPackage) {
    struct Case {
        const char* picture;
        const char* package;
        const char* recipe;
    };
    const Case cases[] = {
        {"parking", "com.example.anything", "parking"},             // the picture names the recipe
        {"UI_Promo_Zombies", "", "zombies"},                        // the sprite name, any case
        {"RACING", "com.roadvane.parking", "racing"},               // the picture wins over the package
        {"UI_Wheel", "com.roadvane.offroad", "offroad"},            // not a recipe: the package's name
        {"", "com.roadvane.zombies", "zombies"},                    // no picture: the package's name
        {"", "com.other.puzzle", content::PromoPosters::kDefault},  // neither: the default poster
        {"sunset", "offroad", "offroad"},                           // a package of one part
    };
    for (const Case& c : cases)
        EXPECT_EQ(content::PromoPosters::RecipeFor(c.picture, c.package), c.recipe)
            << c.picture << " / " << c.package;
    // Every recipe paints a poster of its own; an unknown one paints the default.
    std::vector<rv::Image> posters;
    for (const std::string& r : content::PromoPosters::Recipes()) {
        posters.push_back(content::PromoPosters::Poster(r, 64));
        for (size_t k = 0; k + 1 < posters.size(); ++k) EXPECT_NE(posters[k].rgba, posters.back().rgba) << r;
    }
    EXPECT_EQ(content::PromoPosters::Poster("no-such-app", 64).rgba,
              content::PromoPosters::Poster(content::PromoPosters::kDefault, 64).rgba);
}

}  // namespace
