// The proving ground's shared meshes under memory pressure: a low-memory warning lets go of
// the sizes nothing shows any more and keeps the ones in use shared.
#include <gtest/gtest.h>

#include "engine/core/AppEvents.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "kits/vehicle/TrackVisuals.h"
#include "tests/engine/core/CoreFixture.h"

namespace {

using TrackVisualsTest = rvtest::CoreFixture;

std::shared_ptr<rv::Mesh> CrateMesh(rv::GameObject* crate) {
    rv::vehicle::TrackVisuals::AddCrate(crate);
    return crate->GetComponent<rv::MeshRenderer>()->mesh;
}

TEST_F(TrackVisualsTest, LowMemoryLetsGoOfMeshesNothingShows) {
    auto* a = rv::GameObject::Create("CrateA");
    std::weak_ptr<rv::Mesh> watch = CrateMesh(a);
    rv::AppEvents::Report({rv::AppEventKind::LowMemory});
    auto* b = rv::GameObject::Create("CrateB");
    EXPECT_EQ(CrateMesh(b), watch.lock());  // still in use: kept and shared

    rv::GameObject::Destroy(a);
    rv::GameObject::Destroy(b);
    Frames(1);
    ASSERT_FALSE(watch.expired());  // only the cache holds it now
    rv::AppEvents::Report({rv::AppEventKind::LowMemory});
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(CrateMesh(rv::GameObject::Create("CrateC")), nullptr);  // made again when asked for
}

}  // namespace
