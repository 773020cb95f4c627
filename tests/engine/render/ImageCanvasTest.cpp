/*
 * Draws on small in-memory images and judges the result from the pixels. The shape tests sum the
 * alpha left by an opaque white paint, which equals the covered area, and compare it with the
 * geometric formula. The blending tests read single pixels instead, where a wrong mix or a double
 * blend shows directly. The last two tests cover clipping, scaled images, rejected input and PNG
 * output; the one file written goes to the temporary directory and is removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/render/ImageCanvas.h"

namespace {

// Sum of alpha over the image, in pixels: the drawn area.
double AlphaArea(const rv::Image& img) {
    double sum = 0.0;
    // Alpha is the fourth byte of each RGBA pixel. An edge pixel with alpha 128 adds about half a
    // pixel, so antialiased borders count by their coverage.
    for (size_t i = 3; i < img.rgba.size(); i += 4) sum += img.rgba[i] / 255.0;
    return sum;
}

TEST(ImageCanvas, CircleCoverageApproximatesPiRSquared) {
    for (float r : {3.3f, 10.0f, 40.5f}) {
        rv::ImageCanvas canvas(128, 128);
        canvas.FillCircle({64.2f, 63.7f}, r, rv::Paint::Solid({1, 1, 1, 1}));
        const double expected = 3.14159265 * r * r;
        // The slack is 2% plus one pixel: about 1.7 for r = 3.3, where the area is 34, and about
        // 104 for r = 40.5.
        EXPECT_NEAR(AlphaArea(canvas.Target()), expected, expected * 0.02 + 1.0) << "r = " << r;
    }
}

TEST(ImageCanvas, ShapeAreasMatchGeometry) {
    struct Case {
        const char* name;
        std::function<void(rv::ImageCanvas&)> draw;
        double area;
    };
    const rv::Paint white = rv::Paint::Solid({1, 1, 1, 1});
    const double pi = 3.14159265;
    const std::vector<Case> cases = {
        {"square polygon",
         [&](rv::ImageCanvas& c) {
             // A 40 x 40 square with edges between pixel borders, so the area is right only if
             // edge pixels are partly covered.
             c.FillPolygon({{10.5f, 10.25f}, {50.5f, 10.25f}, {50.5f, 50.25f}, {10.5f, 50.25f}}, white);
         },
         1600.0},
        {"triangle",
         [&](rv::ImageCanvas& c) {
             c.FillPolygon({{10, 10}, {90, 10}, {10, 70}}, white);
         },
         2400.0},
        {"ring path with hole",
         [&](rv::ImageCanvas& c) {
             // The inner contour winds against the outer one, which makes it a hole under both the
             // even-odd and the non-zero rule.
             c.FillPath({{{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {30, 70}, {70, 70}, {70, 30}}},
                        white);
         },
         6400.0 - 1600.0},
        {"rounded rect",
         [&](rv::ImageCanvas& c) {
             // Each corner loses a 10 x 10 square less a quarter disc, together (4 - pi) * 100,
             // about 86.
             c.FillRoundedRect({10, 20}, {80, 40}, 10, white);
         },
         80.0 * 40 - (4 - pi) * 100},
        {"ring stroke",
         [&](rv::ImageCanvas& c) {
             c.StrokeCircle({64, 64}, 30, 4, white);
         },
         2 * pi * 30 * 4},
        {"thick line",
         [&](rv::ImageCanvas& c) {
             // Round caps add two half discs of radius 3, about 28 pixels. The slack is about 12,
             // so missing caps would fail.
             c.Line({20, 20}, {100, 20}, 6, white);
         },
         80.0 * 6 + pi * 9},
        {"ellipse",
         [&](rv::ImageCanvas& c) {
             c.FillEllipse({64, 64}, {40, 20}, white);
         },
         pi * 40 * 20},
    };
    for (const auto& k : cases) {
        rv::ImageCanvas canvas(128, 128);
        k.draw(canvas);
        EXPECT_NEAR(AlphaArea(canvas.Target()), k.area, k.area * 0.02 + 2.0) << k.name;
    }
}

TEST(ImageCanvas, PolylineJointsDoNotDoubleBlend) {
    rv::ImageCanvas canvas(64, 64);
    canvas.Polyline({{10, 10}, {50, 10}, {50, 50}}, 8, rv::Paint::Solid({1, 0, 0, 0.5f}));
    // The corner is covered by two segments but blended once: alpha stays at one half.
    EXPECT_NEAR(canvas.Target().At(50, 10)[3], 128, 2);
}

TEST(ImageCanvas, SourceOverBlendAndGradient) {
    rv::ImageCanvas canvas(100, 10);
    canvas.Clear({0, 0, 1, 1});
    // Radius 0 makes a plain rectangle. The red keeps its hue while its alpha falls from 1 to 0
    // across the width.
    canvas.FillRoundedRect({0, 0}, {100, 10}, 0,
                           rv::Paint::Linear({0, 0}, {1, 0, 0, 1}, {100, 0}, {1, 0, 0, 0}));
    const uint8_t* left = canvas.Target().At(0, 5);
    const uint8_t* mid = canvas.Target().At(50, 5);
    const uint8_t* right = canvas.Target().At(99, 5);
    EXPECT_GT(left[0], 250);
    EXPECT_LT(left[2], 5);
    EXPECT_NEAR(mid[0], 127, 3);  // half red over blue
    EXPECT_NEAR(mid[2], 127, 3);
    EXPECT_EQ(mid[3], 255);
    EXPECT_LT(right[0], 5);
    EXPECT_GT(right[2], 250);
}

TEST(ImageCanvas, ClipLimitsDrawingAndHelpersSeeDetail) {
    rv::ImageCanvas canvas(64, 64);
    EXPECT_EQ(rv::ImageCanvas::Coverage(canvas.Target()), 0.0f);
    EXPECT_FALSE(rv::ImageCanvas::HasDetail(canvas.Target()));
    canvas.ClipCircle({32, 32}, 16);
    canvas.Clear({0, 0, 0, 0});
    canvas.FillRoundedRect({0, 0}, {64, 64}, 0, rv::Paint::Solid({1, 1, 1, 1}));
    // The fill covers 4096 pixels, but the clip leaves a disc of about 804.
    EXPECT_NEAR(AlphaArea(canvas.Target()), 3.14159265 * 256, 16.0);
    canvas.ClearClip();
    // This circle lies wholly outside the old clip, so it appears only if ClearClip worked.
    canvas.FillCircle({10, 10}, 5, rv::Paint::Solid({1, 0, 0, 1}));
    EXPECT_TRUE(rv::ImageCanvas::HasDetail(canvas.Target()));
    EXPECT_GT(rv::ImageCanvas::Coverage(canvas.Target()), 0.2f);
}

TEST(ImageCanvas, DrawImageScalesAndBadInputIsSafe) {
    rv::Log::SetQuiet(true);
    rv::ImageCanvas src(2, 2);
    src.Clear({0, 1, 0, 1});
    rv::ImageCanvas dst(32, 32);
    dst.DrawImage(src.Target(), {8, 8}, {16, 16});
    EXPECT_NEAR(AlphaArea(dst.Target()), 256.0, 1.0);
    EXPECT_EQ(dst.Target().At(16, 16)[1], 255);
    // These four calls must return without drawing out of bounds: an empty image, a polygon of two
    // points, a circle off the canvas and a pixel outside 32 x 32.
    dst.DrawImage(rv::Image(), {0, 0}, {10, 10});
    dst.FillPolygon({{0, 0}, {1, 1}}, rv::Paint::Solid({1, 1, 1, 1}));
    dst.FillCircle({-100, -100}, 5, rv::Paint::Solid({1, 1, 1, 1}));
    dst.Blend(-1, 40, {1, 1, 1, 1}, 1);
    // Sizes are clamped to the range 1 to 4096 on each side.
    rv::ImageCanvas huge(100000, -5);
    EXPECT_EQ(huge.Width(), 4096);
    EXPECT_EQ(huge.Height(), 1);
    EXPECT_FALSE(rv::ImageCanvas::SavePng(rv::Image(), "/tmp/never.png"));
    EXPECT_FALSE(rv::ImageCanvas::SavePng(dst.Target(), "/nonexistent-dir/x.png"));
    const auto path = std::filesystem::temp_directory_path() / "rv-canvas-test.png";
    EXPECT_TRUE(rv::ImageCanvas::SavePng(dst.Target(), path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::filesystem::remove(path);
}

}  // namespace
