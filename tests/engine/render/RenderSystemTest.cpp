// Drawing through the offscreen EGL context (no display needed); skipped with a message
// when this machine cannot make one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/CameraEffect.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Draw2DStore.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "tests/engine/render/RenderTestScene.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int W = 320, H = 180;
const glm::vec4 kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Image rows run from the top down while viewports and Draw2D rectangles count from the bottom, so
// the row is flipped here: 20 from the bottom of a 180-high frame is row 159.
glm::ivec3 Px(const rv::Image& img, int x, int yFromBottom) {
    const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
    return {p[0], p[1], p[2]};
}
// Compares channel by channel, so an error in one channel cannot be hidden by the other two.
bool Near(glm::ivec3 a, glm::ivec3 b, int tol = 12) {
    return std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol && std::abs(a.z - b.z) <= tol;
}
class RenderSystemTest : public ::testing::Test {
protected:
    // The engine takes ownership of the render system and rs is only a borrowed pointer to it.
    // Skipping in SetUp also keeps the test body from running, so the tests can use rs without
    // checking for a context.
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
        if (!rs->EnsureOffscreen({W, H}))
            GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    }
    // Advances the engine by exactly one frame and reads it back, so anything queued for a single
    // frame shows only in the next image returned. A failed read is reported with EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    rv::Image Frame() {
        engine.Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    }
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    rv::RenderSystem* rs = nullptr;
};

// Uses plain TEST instead of the fixture, since the fixture's SetUp would create the context that
// has to be absent here.
TEST(RenderSystemHeadless, RenderDoesNothingWithoutAContext) {
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    rvtest::AddCamera("Cam", {0, 0, -5});
    rvtest::AddBox("Box", {0, 0, 0}, glm::vec3(1), kRed);
    rv::Draw2D::Quad({0, 0, 10, 10}, {0, 0, 1, 1}, kRed);
    engine.Tick(1.0 / 60.0);
    EXPECT_FALSE(rs->hasContext());
    EXPECT_EQ(rs->stats().drawCalls, 0);
    // The queue must be emptied even though nothing was drawn, or commands would pile up frame
    // after frame in a headless run.
    EXPECT_TRUE(rv::Draw2DStore::Get().pending().empty());
    rv::Image img;
    EXPECT_FALSE(rs->ReadFrame(img));
}

TEST(RenderSystemHeadless, FrameTimesGiveTheMeanAndThe95thPercentile) {
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    EXPECT_EQ(rs->frameTimes().frames, 0);
    // 90 frames of 10 ms, 10 of 40 ms: mean 13 ms, the 95th percentile in the slow ones.
    for (int i = 0; i < 90; ++i) rs->RecordFrameTime(10.0);
    for (int i = 0; i < 10; ++i) rs->RecordFrameTime(40.0);
    // The negative value must change neither the count, which stays at 100, nor the mean: (90 * 10
    // + 10 * 40) / 100 = 13.
    rs->RecordFrameTime(-1.0);  // not a frame time
    const rv::FrameTimes t = rs->frameTimes();
    EXPECT_EQ(t.frames, 100);
    EXPECT_NEAR(t.meanMs, 13.0, 1e-9);
    // The percentile is read from histogram bins, so it is checked only to within 0.25, while the
    // mean is checked almost exactly.
    EXPECT_NEAR(t.p95Ms, 40.0, 0.25);
    // A frame past the histogram's end still counts, in its last bin.
    for (int i = 0; i < 400; ++i) rs->RecordFrameTime(900.0);
    // Now 400 of the 500 frames are slow, so the 95th percentile lies among them. The last bin
    // cannot tell how long they really were, so only a lower limit is checked, not 900.
    EXPECT_GE(rs->frameTimes().p95Ms, 250.0);
    // Without a window there is nothing to tune.
    EXPECT_FALSE(rs->StartQualityTuning({}, nullptr));
    EXPECT_FALSE(rs->qualityTuning());
}

// Compares the 2D command lists of two frames. A rectangle comes back only when redrawing that
// part is enough; an empty result covers the other cases, including no visible change at all, so a
// caller cannot tell these apart from the result.
TEST(RenderSystemHeadless, ChangedRectCoversWhatChangedOrAsksForTheWholeFrame) {
    using Cmd = rv::Draw2DCommand;
    auto quad = [](float x, float y, float w, float h, float degrees = 0) {
        Cmd c;
        c.rect = {x, y, w, h};
        c.degrees = degrees;
        return c;
    };
    auto clip = [](float x, float y, float w, float h) {
        Cmd c;
        c.kind = Cmd::Kind::Clip;
        c.rect = {x, y, w, h};
        return c;
    };
    Cmd viewport;
    viewport.kind = Cmd::Kind::Viewport;
    // The badge at 370, 640 sized 80 by 40 is expected back as 368, 638 sized 84 by 44: the
    // changed area grows by 2 pixels on every side.
    const Cmd background = quad(0, 0, 1280, 720), badge = quad(370, 640, 80, 40);
    Cmd badgeDim = badge;
    badgeDim.color = {1, 1, 1, 0.5f};
    const glm::ivec2 screen{1280, 720};
    struct Case {
        const char* what;
        std::vector<Cmd> before, now;
        std::optional<glm::vec4> rect;
    };
    // When a label is inserted, the quad after it shifts by one place yet must not count as
    // changed, so the lists cannot simply be compared index by index. The turned 60 by 80 quad has
    // a half diagonal of 50 around its centre 130, 140; with the margin of 2 that gives 78, 88 and
    // a side of 104. The moved picture joins 0 to 10 with 20 to 30, and clamping cuts the margin
    // at the left and bottom. The 1000 by 600 quad covers about 65 percent of the screen, enough
    // to ask for a full redraw.
    const Case cases[] = {
        {"a label shown",
         {background, quad(10, 10, 50, 50)},
         {background, badge, quad(10, 10, 50, 50)},
         glm::vec4(368, 638, 84, 44)},
        {"a label hidden",
         {background, badge, quad(10, 10, 50, 50)},
         {background, quad(10, 10, 50, 50)},
         glm::vec4(368, 638, 84, 44)},
        {"a colour changed", {background, badge}, {background, badgeDim}, glm::vec4(368, 638, 84, 44)},
        {"a picture moved: old and new places",
         {background, quad(0, 0, 10, 10)},
         {background, quad(20, 0, 10, 10)},
         glm::vec4(0, 0, 32, 12)},
        {"turned: the circle it sweeps",
         {background, quad(100, 100, 60, 80)},
         {background, quad(100, 100, 60, 80, 30)},
         glm::vec4(78, 88, 104, 104)},
        {"clamped to the screen",
         {background},
         {background, quad(1270, 710, 40, 40)},
         glm::vec4(1268, 708, 12, 12)},
        {"a clip changed",
         {background, clip(0, 0, 100, 100), badge},
         {background, clip(0, 0, 90, 100), badge},
         std::nullopt},
        {"a viewport anywhere", {viewport, background, badge}, {viewport, background}, std::nullopt},
        {"most of the screen", {background}, {background, quad(0, 0, 1000, 600)}, std::nullopt},
        {"nothing changed", {background, badge}, {background, badge}, std::nullopt},
        {"only off the screen", {background}, {background, quad(-100, -100, 20, 20)}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec4> got = rv::RenderSystem::ChangedRect(c.before, c.now, screen);
        // ASSERT leaves the test on a mismatch, so below this line both optionals are set or both
        // are empty, and reading c.rect is valid whenever got is set.
        ASSERT_EQ(got.has_value(), c.rect.has_value()) << c.what;
        if (got) {
            EXPECT_EQ(*got, *c.rect) << c.what;
        }
    }
}

TEST_F(RenderSystemTest, TwoEyeCamerasEachDrawIntoTheirHalf) {
    // The rectangle holds x, y, width and height as fractions of the frame, so the left eye gets
    // columns 0 to 159 and the right eye 160 to 319.
    rv::Camera* left = rvtest::AddCamera("Left", {0, 0, -5}, {0, 0, 0.5f, 1});
    rv::Camera* right = rvtest::AddCamera("Right", {0, 0, -5}, {0.5f, 0, 0.5f, 1});
    left->clearFlags = right->clearFlags = rv::CameraClearFlags::SolidColor;
    left->backgroundColor = kBlue;
    right->backgroundColor = kGreen;
    rvtest::AddBox("Box", {0, 0, 0}, glm::vec3(1), kRed);
    rv::Image img = Frame();
    // Each half has the box in its own middle and its own background at its edges.
    EXPECT_TRUE(Near(Px(img, W / 4, H / 2), {255, 0, 0}));
    EXPECT_TRUE(Near(Px(img, 3 * W / 4, H / 2), {255, 0, 0}));
    EXPECT_TRUE(Near(Px(img, 5, H / 2), {0, 0, 255}));
    EXPECT_TRUE(Near(Px(img, W / 2 - 3, 5), {0, 0, 255}));
    EXPECT_TRUE(Near(Px(img, W / 2 + 3, 5), {0, 255, 0}));
    EXPECT_TRUE(Near(Px(img, W - 5, H - 5), {0, 255, 0}));
    // A camera that ignored its rectangle and drew across the full width would put the box exactly
    // here.
    EXPECT_FALSE(Near(Px(img, W / 2, H / 2), {255, 0, 0}));  // no box where the halves meet
    EXPECT_EQ(rs->stats().cameras, 2);
}

TEST_F(RenderSystemTest, LensPassBendsTheLeftEyeOnlyAndIsACopyWhenDisabled) {
    rv::Camera* left = rvtest::AddCamera("Left", {0, 0, -10}, {0, 0, 0.5f, 1});
    rv::Camera* right = rvtest::AddCamera("Right", {0, 0, -10}, {0.5f, 0, 0.5f, 1});
    left->clearFlags = right->clearFlags = rv::CameraClearFlags::SolidColor;
    left->backgroundColor = right->backgroundColor = glm::vec4(0.1f, 0.1f, 0.1f, 1);
    // The bars give the lens something to displace; bending a plain background would leave the
    // picture unchanged and prove nothing.
    for (int gx = -3; gx <= 3; ++gx)  // a grid of thin bars
        rvtest::AddBox("V", {gx * 1.6f, 0, 0}, {0.25f, 12, 0.1f}, kGreen);
    for (int gy = -2; gy <= 2; ++gy) rvtest::AddBox("H", {0, gy * 1.6f, 0}, {12, 0.25f, 0.1f}, kRed);
    rv::Image plain = Frame();

    // The effect sits on the left camera's object only, so a change in the right half would mean
    // the pass had spilled out of its own viewport.
    auto* lens = left->gameObject()->AddComponent<rv::CameraEffect>("LensCorrection");
    lens->SetFloat("_k", 0.35f);
    lens->SetFloat("_kcube", 0.1f);
    rv::Image bent = Frame();
    EXPECT_GT(rvtest::DifferentFraction(plain, bent, 0, W / 2), 0.05);
    // Zero here means that no pixel differs by more than 24 summed over its three channels, the
    // threshold in DifferentFraction, rather than that the images are identical byte for byte.
    EXPECT_EQ(rvtest::DifferentFraction(plain, bent, W / 2, W), 0.0);    // the other eye is untouched
    EXPECT_TRUE(Near(Px(bent, W / 4, H / 2), Px(plain, W / 4, H / 2)));  // the centre stays put

    // The effect is disabled while its strengths are still set, so the plain picture can return
    // only because the pass is skipped.
    lens->SetEnabled(false);
    EXPECT_EQ(rvtest::DifferentFraction(plain, Frame(), 0, W), 0.0);
    lens->SetEnabled(true);
    lens->SetFloat("_k", 0.0f);
    lens->SetFloat("_kcube", 0.0f);
    // The pass is enabled again here, so a few pixels may differ: 0.002 of 320 * 180 is about 115
    // pixels.
    EXPECT_LT(rvtest::DifferentFraction(plain, Frame(), 0, W), 0.002);  // zero strength: a copy
}

TEST_F(RenderSystemTest, ScreenshotOfASkyAndLitMeshesIsNotFlat) {
    rv::RenderSettings& s = rv::RenderSettings::Get();
    s.fog = true;
    s.fogStartDistance = 5;
    s.fogEndDistance = 40;
    rv::Camera* cam = rvtest::AddCamera("Main Camera", {0, 2, -8});
    cam->transform()->SetEulerAngles({8, 0, 0});
    rv::GameObject* sun = rv::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<rv::Light>();
    // The ground is 1 high and centred at -0.5, which puts its top at 0, where the two cars stand.
    rvtest::AddBox("Ground", {0, -0.5f, 20}, {40, 1, 60}, {0.3f, 0.6f, 0.25f, 1}, rv::ShaderKind::Lit);
    rvtest::AddBox("RedCar", {-1.5f, 0.5f, 0}, {1.8f, 1, 4}, kRed, rv::ShaderKind::Lit)
        ->transform()
        ->SetEulerAngles({0, 30, 0});
    rvtest::AddBox("BlueCar", {2, 0.5f, 6}, {1.8f, 1, 4}, kBlue, rv::ShaderKind::Lit);
    // The centre of this box is 68 units ahead of the camera along z, well past the fog end of 40.
    rvtest::AddBox("FarBox", {0, 2, 60}, {4, 4, 4}, {1, 1, 0, 1}, rv::ShaderKind::Lit);
    engine.Tick(1.0 / 60.0);

    const std::string path = (std::filesystem::temp_directory_path() / "rv-render-test-shot.png").string();
    // Removes the file of an earlier run, so a stale picture cannot make the test pass.
    std::remove(path.c_str());
    // The factor of 2 asks for 640 by 360 from a 320 by 180 frame. The file is opened only after
    // Flush has succeeded.
    ASSERT_TRUE(rv::ScreenCapture::CaptureScreenshot(path, 2));
    ASSERT_TRUE(rv::ScreenCapture::Flush());
    int w = 0, h = 0, n = 0;
    // The last argument forces four channels, so the i * 4 indexing below holds whatever channel
    // count the file has.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 2 * W);
    EXPECT_EQ(h, 2 * H);
    // Every seventh pixel is sampled and each channel cut to 5 bits, so tiny shade differences do
    // not count as new colours. A blank or two-tone picture cannot reach the limit of 20.
    std::set<uint32_t> colours;
    for (int i = 0; i < w * h; i += 7)
        colours.insert((data[i * 4] >> 3) << 10 | (data[i * 4 + 1] >> 3) << 5 | (data[i * 4 + 2] >> 3));
    stbi_image_free(data);
    EXPECT_GT(colours.size(), 20u);
    // Setting this variable keeps a copy of the picture for looking at by eye.
    if (const char* keep = std::getenv("RV_KEEP_SHOT"))
        std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(RenderSystemTest, SixtyCarsSharingAMeshDrawInOneCallAndHiddenOnesAreCulled) {
    rvtest::AddCamera("Cam", {0, 2, -10});
    // One mesh and one material are shared by all the cars, which is what lets them go into a
    // single instanced call.
    auto mesh = rv::Mesh::Create(rvtest::BoxData({1.8f, 1.2f, 4}, glm::vec4(1)), "car");
    auto mat = rv::Material::Create(rv::ShaderKind::Lit, kRed, "car");
    for (int i = 0; i < 60; ++i) {
        rv::GameObject* g = rv::GameObject::Create("Car");
        // Four lanes at x -5.25, -1.75, 1.75 and 5.25, with rows 12 apart: car 59 is in lane 3 of
        // row 14, at z 168.
        g->transform()->SetPosition({(i % 4) * 3.5f - 5.25f, 0, (i / 4) * 12.0f});
        auto* r = g->AddComponent<rv::MeshRenderer>(mesh, mat);
        rv::MaterialPropertyBlock b;
        // Each car gets its own tint, so the draw call limit below also checks that per-renderer
        // properties do not split the batch.
        b.SetColor("_TintColor", glm::vec4(0.5f + 0.01f * i, 1, 1, 1));
        r->SetPropertyBlock(b);
    }
    // The camera is at z -10 and looks towards +z, so this box is behind it and is the one culled
    // renderer.
    rvtest::AddBox("Behind", {0, 0, -30}, glm::vec3(1), kBlue);
    engine.Tick(1.0 / 60.0);
    const rv::RenderStats& st = rs->stats();
    EXPECT_EQ(st.visibleRenderers, 60);
    EXPECT_EQ(st.culledRenderers, 1);
    EXPECT_LE(st.drawCalls, 2);  // sky + one instanced call
}

TEST_F(RenderSystemTest, Draw2DQuadsAreDrawnOverThe3DFrameAndDroppedNextFrame) {
    rv::Camera* cam = rvtest::AddCamera("Cam", {0, 0, -5});
    cam->clearFlags = rv::CameraClearFlags::SolidColor;
    cam->backgroundColor = kBlue;
    rv::Image tex(2, 1);
    // Only the colour and alpha bytes are written; the checks rely on the rest of a new image
    // being zero.
    tex.At(0, 0)[0] = 255, tex.At(0, 0)[3] = 255;  // red | green
    tex.At(1, 0)[1] = 255, tex.At(1, 0)[3] = 255;
    rv::TextureId id = rv::Draw2D::CreateTexture(tex, false);
    EXPECT_EQ(rv::Draw2D::TextureSize(id), glm::ivec2(2, 1));
    // The quad spans x 10 to 50 with the texture stretched across it, so column 15 is in the red
    // half and column 45 in the green half.
    rv::Draw2D::Quad({10, 10, 40, 20}, {0, 0, 1, 1}, glm::vec4(1), id);
    rv::Draw2D::Quad({100, 100, 10, 10}, {0, 0, 1, 1}, glm::vec4(1, 1, 1, 0.5f));
    rv::Image img = Frame();
    EXPECT_TRUE(Near(Px(img, 15, 20), {255, 0, 0}));
    EXPECT_TRUE(Near(Px(img, 45, 20), {0, 255, 0}));
    // Half-transparent white over blue: red and green rise to about 128 and blue stays at 255.
    EXPECT_TRUE(Near(Px(img, 105, 105), {128, 128, 255}, 20));
    EXPECT_TRUE(Near(Px(img, 200, 150), {0, 0, 255}));
    // No quad is queued for this frame, so the background must show again where the red one was.
    rv::Image next = Frame();
    EXPECT_TRUE(Near(Px(next, 15, 20), {0, 0, 255}));
    rv::Draw2D::ReleaseTexture(id);
}

TEST_F(RenderSystemTest, PropertyBlockGreysOneRendererOfASharedMaterial) {
    rv::Camera* cam = rvtest::AddCamera("Cam", {0, 0, -6});
    cam->clearFlags = rv::CameraClearFlags::SolidColor;
    cam->backgroundColor = glm::vec4(0, 0, 0, 1);
    auto mesh = rv::Mesh::Create(rvtest::BoxData(glm::vec3(1.5f), glm::vec4(1)));
    // Both renderers hold this same material, so the grey must come from B's property block alone
    // and must not leak into A.
    auto mat = rv::Material::Create(rv::ShaderKind::Unlit, kRed);
    rv::GameObject* a = rv::GameObject::Create("A");
    a->transform()->SetPosition({-1.5f, 0, 0});
    a->AddComponent<rv::MeshRenderer>(mesh, mat);
    rv::GameObject* b = rv::GameObject::Create("B");
    b->transform()->SetPosition({1.5f, 0, 0});
    auto* rb = b->AddComponent<rv::MeshRenderer>(mesh, mat);
    rv::MaterialPropertyBlock block;
    block.SetFloat("_GrayscaleIntensity", 1.0f);
    rb->SetPropertyBlock(block);
    rv::Image img = Frame();
    glm::ivec3 pa = Px(img, W / 2 - 40, H / 2), pb = Px(img, W / 2 + 40, H / 2);
    EXPECT_TRUE(Near(pa, {255, 0, 0}));
    // Equal channels mean grey, and the lower limit rules out the black background, which would
    // also have equal channels.
    EXPECT_TRUE(pb.x > 40 && pb.x == pb.y && pb.y == pb.z) << pb.x << "," << pb.y << "," << pb.z;
}

}  // namespace
