// A clean engine per test for the vehicle kit: settings in memory, quiet log, kit statics
// back to their defaults.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/Dashboard.h"
#include "kits/vehicle/VehicleSettings.h"

namespace rvtest {

class VehicleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        rv::vehicle::VehicleSettings::Reset();
        rv::vehicle::CarController::playerVehicle = nullptr;
        rv::vehicle::CarController::playerHooks = {};
        rv::vehicle::Dashboard::Reset();
    }
    void TearDown() override { engine.reset(); }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine->Tick(dt);
    }
    std::unique_ptr<rv::Engine> engine;
};

}  // namespace rvtest
