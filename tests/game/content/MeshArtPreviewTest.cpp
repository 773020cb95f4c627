// Writes preview sheets of the generated content to $ROADVANE_PREVIEW_DIR (normally
// docs/content/) so artists and reviewers can look at them. Skipped when unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageCanvas.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/Icons.h"
#include "game/content/meshes/CarMeshes.h"
#include "game/content/meshes/PropMeshes.h"
#include "game/content/meshes/RoadMeshes.h"
#include "game/content/meshes/SceneryMeshes.h"
#include "game/content/meshes/ZombieMeshes.h"
#include "tests/game/content/PreviewRenderer.h"

using namespace game;

namespace {

// An unset variable and one set to nothing both give "", which each test here treats as a reason
// to skip. The null check matters because building a std::string from a null pointer is undefined.
std::string PreviewDir() {
    const char* dir = std::getenv("ROADVANE_PREVIEW_DIR");
    return dir ? dir : "";
}

// The tint colours only the body; details and wheels are drawn without one. A single wheel mesh
// serves every wheel position. Those positions are in the car's own space, so the wheel offset
// sits to the right of `place`: it is applied first, and the wheels then follow the car wherever
// it is put.
void DrawCar(rvtest::PreviewRenderer& r, const content::CarModel& car, const glm::mat4& place,
             glm::vec4 tint) {
    r.Draw(car.body, place, tint);
    r.Draw(car.details, place);
    for (const auto& w : car.wheelPositions) r.Draw(car.wheel, place * glm::translate(glm::mat4(1.0f), w));
}

TEST(MeshArtPreview, WritesCarSheet) {
    const std::string dir = PreviewDir();
    // GTEST_SKIP returns from the test body, so nothing below runs with an empty path, which would
    // otherwise put the sheet at "/cars.png".
    if (dir.empty()) GTEST_SKIP() << "set ROADVANE_PREVIEW_DIR to write previews";
    std::filesystem::create_directories(dir);
    const int cell = 320, cols = 4;
    const int bodies = content::CarMeshes::PlayerBodyCount();
    const int count = bodies + content::CarMeshes::TrafficBodyCount();
    // Rounds up so that a part-filled last row still gets its space: 9 cars in 4 columns give (9 +
    // 3) / 4 = 3 rows.
    const int rows = (count + cols - 1) / cols;
    rv::Image sheet(cell * cols, cell * rows);
    rv::ImageCanvas canvas(std::move(sheet));
    canvas.Clear(rv::ImageCanvas::Hex(0xdfe8f0));
    for (int i = 0; i < count; ++i) {
        const bool player = i < bodies;
        // Player bodies take the first indices and traffic bodies follow, so subtracting `bodies`
        // turns the running index back into a TrafficBody starting at 0.
        const content::CarModel car =
            player ? content::CarMeshes::PlayerCar(i, content::CarMeshes::TrafficPaint(i + 3))
                   : content::CarMeshes::TrafficCar(static_cast<content::TrafficBody>(i - bodies));
        // Relies on the taxi being the last traffic body; one added after it would take over the
        // white tint. Player cars are also tinted white, since their paint was already given to
        // PlayerCar and a second colour would be laid over it.
        const bool taxi = i == count - 1;
        const glm::vec4 tint = player || taxi ? glm::vec4(1.0f) : content::CarMeshes::TrafficPaint(i * 3 + 1);
        // The same background as the sheet, so the cells join without visible edges.
        rvtest::PreviewRenderer r(cell, cell, rv::MeshBuilder::Hex(0xdfe8f0));
        // Long vehicles get a smaller scale to stay inside the cell: 6 units at 50 is 300 of the
        // 320 pixels, while at 24 the cell spans about 13 units.
        const float ppm = car.size.z > 6.0f ? 24.0f : 50.0f;
        r.SetView({0, car.size.y * 0.4f, 0}, 225.0f, 25.0f, ppm, {cell * 0.5f, cell * 0.5f});
        DrawCar(r, car, glm::mat4(1.0f), tint);
        // Cells fill left to right, then down: i = 5 is column 1, row 1, so its corner is at (320,
        // 320).
        canvas.DrawImage(r.Resolve(),
                         {static_cast<float>((i % cols) * cell), static_cast<float>((i / cols) * cell)},
                         {static_cast<float>(cell), static_cast<float>(cell)});
    }
    EXPECT_TRUE(rv::ImageCanvas::SavePng(canvas.Target(), dir + "/cars.png"));
}

// One location's highway: road pieces with barriers, a tunnel, roadside and traffic.
rv::Image Highway(const content::LocationStyle& loc, bool twoWay) {
    using content::RoadMeshes;
    const int w = 640, h = 400;
    rvtest::PreviewRenderer r(w, h, rv::MeshBuilder::Hex(loc.skyHorizon));
    r.SetView({0, 0, 70}, 200.0f, 24.0f, 5.0f, {w * 0.5f, h * 0.55f});
    for (int k = 0; k < 3; ++k) {
        // Pieces are laid end to end along z, one road length apart, so everything drawn with `m`
        // lines up with its own stretch of road.
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), {0, 0, k * RoadMeshes::Length});
        r.Draw(RoadMeshes::RoadPiece(twoWay, loc), m);
        r.Draw(RoadMeshes::Barrier(true), m);
        r.Draw(RoadMeshes::Barrier(false), m);
        // A different number for each piece (11, 12, 13), yet the same ones on every run, so
        // sheets can be compared.
        r.Draw(content::SceneryMeshes::Roadside(loc, 11u + k), m);
        // Only the farthest piece has a tunnel, which leaves the nearer two open to view.
        if (k == 2) {
            r.Draw(RoadMeshes::Tunnel(loc), m);
            r.Draw(RoadMeshes::TunnelInside(twoWay, loc), m);
        }
    }
    // Needs six traffic bodies, the last being the one left untinted, as on the car sheet. Cars
    // stand 17 units apart, from z = 20 to 105; the fifth and sixth return to the first two lanes,
    // 68 units beyond the cars already there.
    for (int i = 0; i < 6; ++i) {
        const auto car = content::CarMeshes::TrafficCar(static_cast<content::TrafficBody>(i));
        const float lane = RoadMeshes::LaneX[static_cast<size_t>(i % 4)];
        const glm::mat4 m = glm::translate(glm::mat4(1.0f), {lane, 0, 20.0f + 17.0f * i});
        DrawCar(r, car, m, i == 5 ? glm::vec4(1.0f) : content::CarMeshes::TrafficPaint(i + 3));
    }
    DrawCar(r, content::CarMeshes::PlayerCar(2, rv::MeshBuilder::Hex(0xe8322b)),
            glm::translate(glm::mat4(1.0f), {1.75f, 0, 8.0f}), glm::vec4(1.0f));
    r.Draw(content::PropMeshes::Coin(), glm::translate(glm::mat4(1.0f), {-1.75f, 1.0f, 30.0f}));
    r.Draw(content::PropMeshes::Coin(), glm::translate(glm::mat4(1.0f), {-1.75f, 1.0f, 33.0f}));
    r.Draw(content::PropMeshes::RoadBarrier(), glm::translate(glm::mat4(1.0f), {5.25f, 0, 50.0f}));
    return r.Resolve();
}

TEST(MeshArtPreview, WritesHighwaySheet) {
    const std::string dir = PreviewDir();
    if (dir.empty()) GTEST_SKIP() << "set ROADVANE_PREVIEW_DIR to write previews";
    std::filesystem::create_directories(dir);
    // Two by two pictures of 640 x 400, the size Highway renders. They cover the whole canvas, so
    // it needs no Clear; a change of size there must be matched here and in the offsets below.
    rv::ImageCanvas canvas(1280, 800);
    for (int i = 0; i < 4; ++i) {
        // Only location 1 is shown with two-way traffic lanes.
        const rv::Image img = Highway(content::LocationStyle::BuiltIn(i), i == 1);
        canvas.DrawImage(img, {static_cast<float>((i % 2) * 640), static_cast<float>((i / 2) * 400)},
                         {640, 400});
    }
    EXPECT_TRUE(rv::ImageCanvas::SavePng(canvas.Target(), dir + "/highway.png"));
}

TEST(MeshArtPreview, WritesPropSheet) {
    const std::string dir = PreviewDir();
    if (dir.empty()) GTEST_SKIP() << "set ROADVANE_PREVIEW_DIR to write previews";
    std::filesystem::create_directories(dir);
    using content::PropMeshes;
    using content::SceneryMeshes;
    // Each mesh is paired with its view scale, chosen by size: at 4 a 200-pixel cell spans 50
    // units, enough for a building, while at 300 it spans two thirds of a unit.
    const std::vector<std::pair<rv::MeshData, float>> items = {{PropMeshes::Coin(), 200},
                                                               {PropMeshes::Magnet(), 150},
                                                               {PropMeshes::TrafficCone(), 200},
                                                               {PropMeshes::Barrel(), 130},
                                                               {PropMeshes::RoadBarrier(), 60},
                                                               {PropMeshes::SpareTyre(), 200},
                                                               {PropMeshes::Wrench(), 200},
                                                               {PropMeshes::Gear(), 200},
                                                               {SceneryMeshes::Building(0), 4},
                                                               {SceneryMeshes::Building(1), 5},
                                                               {SceneryMeshes::Building(2), 3.5f},
                                                               {SceneryMeshes::Building(3), 7},
                                                               {SceneryMeshes::StreetLight(), 18},
                                                               {SceneryMeshes::SnowPine(1), 16},
                                                               {SceneryMeshes::SnowBank(2), 20},
                                                               {SceneryMeshes::Dune(0), 6},
                                                               {SceneryMeshes::Cactus(1), 30},
                                                               {SceneryMeshes::Rock(3), 50},
                                                               {SceneryMeshes::Tree(2), 15},
                                                               {SceneryMeshes::Bush(1), 50},
                                                               {content::RoadMeshes::LaneMarker(), 300}};
    const int cell = 200, cols = 6;
    // The extra 1 is the zombie's cell: 21 items and the zombie make 22, and (22 + 5) / 6 gives 4
    // rows.
    const int rows = static_cast<int>(items.size() + 1 + cols - 1) / cols;
    rv::ImageCanvas canvas(cell * cols, cell * rows);
    // Runs one step past the last item on purpose; that step draws the zombie, so `items[i]` may
    // be read only inside the size check.
    for (size_t i = 0; i <= items.size(); ++i) {
        rvtest::PreviewRenderer r(cell, cell, rv::MeshBuilder::Hex(0xdfe8f0));
        if (i < items.size()) {
            // The builder is used just to measure the mesh. Aiming at the centre of its bounds
            // keeps every item mid-cell, wherever its origin lies.
            rv::MeshBuilder b;
            b.Append(items[i].first);
            r.SetView(b.Bounds().Center(), 210.0f, 20.0f, items[i].second, {cell * 0.5f, cell * 0.5f});
            r.Draw(items[i].first);
        } else {
            const content::ZombieModel z = content::ZombieMeshes::Model(0);
            r.SetView({0, 0.9f, 0}, 200.0f, 10.0f, 95.0f, {cell * 0.5f, cell * 0.5f});
            // Turns a part about its own origin by `pitch` degrees around x, then moves it to its
            // pivot. In the other order the part would swing around the model's origin and come
            // away from the body.
            auto at = [](const glm::vec3& p, float pitch) {
                return glm::translate(glm::mat4(1.0f), p) *
                       glm::rotate(glm::mat4(1.0f), glm::radians(pitch), {1, 0, 0});
            };
            r.Draw(z.torso, at(z.torsoPivot, 0));
            r.Draw(z.head, at(z.headPivot, 0));
            r.Draw(z.armLeft, at(z.armLeftPivot, -80));  // arms reaching forward
            r.Draw(z.armRight, at(z.armRightPivot, -70));
            // Opposite angles set the legs in mid-stride.
            r.Draw(z.legLeft, at(z.legLeftPivot, 20));
            r.Draw(z.legRight, at(z.legRightPivot, -20));
        }
        canvas.DrawImage(r.Resolve(),
                         {static_cast<float>((i % cols) * cell), static_cast<float>((i / cols) * cell)},
                         {static_cast<float>(cell), static_cast<float>(cell)});
    }
    EXPECT_TRUE(rv::ImageCanvas::SavePng(canvas.Target(), dir + "/props.png"));
}

TEST(MeshArtPreview, WritesIconSheet) {
    const std::string dir = PreviewDir();
    if (dir.empty()) GTEST_SKIP() << "set ROADVANE_PREVIEW_DIR to write previews";
    std::filesystem::create_directories(dir);
    const std::vector<std::string> names = content::Icons::Names();
    const int cell = 160, cols = 8;
    const int rows = static_cast<int>(names.size() + cols - 1) / cols;
    rv::ImageCanvas canvas(cell * cols, cell * rows);
    canvas.Clear(rv::ImageCanvas::Hex(0x1e3350));
    for (size_t i = 0; i < names.size(); ++i) {
        const rv::Image icon = content::Icons::ByName(names[i]);
        const glm::vec2 at(static_cast<float>((i % cols) * cell), static_cast<float>((i / cols) * cell));
        // A 6-pixel inset on each side leaves a 148-pixel tile and 12 pixels between neighbours.
        canvas.FillRoundedRect(at + glm::vec2(6), glm::vec2(cell - 12), 18,
                               rv::Paint::Linear(at, rv::ImageCanvas::Hex(0x3f7fd0), at + glm::vec2(0, cell),
                                                 rv::ImageCanvas::Hex(0x2a5ea8)));
        // The smaller ratio fits the icon into 128 x 128 with its proportions kept: a 256 x 128
        // icon gets 0.5 and becomes 128 x 64, then sits 16 pixels in and 48 down. Icons below that
        // size are enlarged. Neither side may be zero.
        const float scale = std::min(128.0f / icon.width, 128.0f / icon.height);
        const glm::vec2 size(icon.width * scale, icon.height * scale);
        canvas.DrawImage(icon, at + (glm::vec2(cell) - size) * 0.5f, size);
    }
    EXPECT_TRUE(rv::ImageCanvas::SavePng(canvas.Target(), dir + "/icons.png"));
}

}  // namespace
