// The economy file and what a bought level does to the car on the proving ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/catalog/Economy.h"
#include "kits/vehicle/CarTuningCatalog.h"
#include "kits/vehicle/VehicleTestTrack.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using namespace game;
using rv::vehicle::CarController;
using rv::vehicle::VehicleControl;

namespace {

// The 100000 stands for "never reached 100 km/h". It lies far above the 2400 steps of a run, so a
// car that is too slow also loses a comparison by frames.
struct Sprint {
    float topKmh = 0;          // highest speed in 40 s of full throttle
    int framesTo100 = 100000;  // 1/60 s steps from rest to 100 km/h
};

class EconomyDriveTest : public rvtest::VehicleFixture {
protected:
    // Builds a fresh track and car for each run, so no speed or position carries over from one
    // engine level to the next.
    Sprint Drive(int engineLevel) {
        rv::vehicle::VehicleTestTrackOptions o;
        o.carMeshes = false;
        o.carSounds = false;
        o.keyboardInput = false;
        o.boxes = 0;
        // Only the engine level varies and the other three parts stay at 0, so a difference
        // between two runs comes from the engine.
        o.car = Economy::Defaults().Upgraded(rv::vehicle::CarTuning{}, UpgradeLevels{engineLevel, 0, 0, 0});
        CarController* car = rv::vehicle::VehicleTestTrack::Build(o);
        Frames(30);  // settle on the springs
        Sprint r;
        // 40 s at 60 steps a second is 2400 steps. The throttle is set again before each of them.
        for (int i = 0; i < 40 * 60; ++i) {
            car->control = VehicleControl{.throttle = 1};
            Frames(1);
            r.topKmh = std::max(r.topKmh, car->speed());
            // Keeps the first step only: once i is stored, later steps are larger and fail the
            // second test. Reaching 100 km/h at step 300 would mean about 5 s.
            if (car->speed() >= 100.0f && r.framesTo100 > i) r.framesTo100 = i;
        }
        return r;
    }
};

}  // namespace

TEST(EconomyTest, PricesRiseLevelByLevelAndStopAtTheTop) {
    const Economy e = Economy::Defaults();
    for (int p = 0; p < kUpgradePartCount; ++p) {
        // Starting at 0 also requires the first level to cost something.
        int last = 0;
        for (int level = 0; level < e.maxLevel; ++level) {
            const int price = e.Price(UpgradePart(p), level);
            EXPECT_GT(price, last) << Economy::PartName(UpgradePart(p)) << " level " << level;
            last = price;
        }
        // At the top there is no further level to buy, and the price is 0.
        EXPECT_EQ(e.Price(UpgradePart(p), e.maxLevel), 0);
    }
}

TEST(EconomyTest, ABadPaintRejectsTheFile) {
    Economy e;
    std::string error;
    EXPECT_FALSE(Economy::Parse(R"({"paints": [{"color": "red", "price": 5}]})", e, error));
    EXPECT_EQ(error, "paints[0].color is not a colour like \"#RRGGBB\"");
    // A growth below 1 would make later levels cheaper than earlier ones, against the rising
    // prices tested above.
    EXPECT_FALSE(Economy::Parse(R"({"engine": {"priceGrowth": 0.5}})", e, error));
    ASSERT_TRUE(Economy::Parse(R"({"maxLevel": 3, "paints": [{"color": "#102030", "price": 7}]})", e, error));
    EXPECT_EQ(e.maxLevel, 3);
    ASSERT_EQ(e.paints.size(), 1u);
    EXPECT_EQ(e.paints[0].color, 0x102030u);
    // One paint in the file gives a count of two, so the count is one more than the list holds.
    EXPECT_EQ(e.PaintCount(), 2);
}

TEST(EconomyTest, ABadRimRejectsTheFile) {
    Economy e;
    std::string error;
    EXPECT_FALSE(Economy::Parse(R"({"rims": [{"color": "#101010", "spokes": 2, "price": 5}]})", e, error));
    EXPECT_EQ(error, "rims[0].spokes is not a whole number in 3..12");
    // The price is missing here, and an entry without one is rejected too.
    EXPECT_FALSE(Economy::Parse(R"({"rims": [{"color": "#101010", "spokes": 6}]})", e, error));
    ASSERT_TRUE(Economy::Parse(R"({"rims": [{"color": "#102030", "spokes": 7, "price": 9}]})", e, error));
    ASSERT_EQ(e.rims.size(), 1u);
    EXPECT_EQ(e.rims[0].color, 0x102030u);
    EXPECT_EQ(e.rims[0].spokes, 7);
    EXPECT_EQ(e.rims[0].price, 9);
    EXPECT_EQ(e.RimCount(), 2);
}

TEST(EconomyTest, LevelsOutsideTheRangeCountAsTheNearest) {
    const Economy e = Economy::Defaults();
    const rv::vehicle::CarTuning base;
    // A level of -3 counts as 0 and leaves the car as it came, while 99 counts as maxLevel.
    EXPECT_FLOAT_EQ(e.Upgraded(base, {-3, 0, 0, 0}).topSpeedKmh, base.topSpeedKmh);
    EXPECT_FLOAT_EQ(e.Upgraded(base, {99, 0, 0, 0}).topSpeedKmh,
                    e.Upgraded(base, {e.maxLevel, 0, 0, 0}).topSpeedKmh);
    // The first number is the engine level, left at 0 so that the last check can show the other
    // three parts do not touch top speed.
    const rv::vehicle::CarTuning top = e.Upgraded(base, {0, e.maxLevel, e.maxLevel, e.maxLevel});
    EXPECT_GT(top.brakeForceN, base.brakeForceN);
    EXPECT_GT(top.grip, base.grip);
    EXPECT_GT(top.maxSteerAngle, base.maxSteerAngle);
    EXPECT_GT(top.boostSeconds, base.boostSeconds);
    EXPECT_FLOAT_EQ(top.topSpeedKmh, base.topSpeedKmh);  // only the engine moves top speed
}

// Each engine level the car drives faster at the top and reaches 100 km/h sooner.
TEST_F(EconomyDriveTest, EngineLevelsRaiseTopSpeedAndCutTheSprint) {
    const int levels[] = {0, 1, 3, 5};
    Sprint last;
    for (size_t i = 0; i < std::size(levels); ++i) {
        const Sprint r = Drive(levels[i]);
        SCOPED_TRACE("engine level " + std::to_string(levels[i]));
        // Rules out the "never reached" value, which would make the comparison below meaningless.
        EXPECT_LT(r.framesTo100, 100000);
        if (i > 0) {
            // Each level is compared with the one driven before it, such as 3 with 1, and must
            // gain more than 1 km/h so that a tiny numeric difference does not pass.
            EXPECT_GT(r.topKmh, last.topKmh + 1.0f);
            EXPECT_LT(r.framesTo100, last.framesTo100);
        }
        last = r;
    }
}
