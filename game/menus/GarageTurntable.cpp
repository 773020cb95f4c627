/*
 * Builds a small 3D stage with its own camera, light and platform, and shows one car on it while
 * the garage panel is enabled. BuildStage has to run first, because it fills the handles and the
 * parallel lists cars and rimsShown that the other methods index. Enabling the panel shows the
 * stored car and swaps the flat backdrop for the stage; disabling it swaps them back. Show moves
 * the car and its card together, while Repaint and Rerim exchange meshes on the models already
 * built.
 */
#include "game/menus/GarageTurntable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/catalog/MenuCatalog.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/menus/MenuButtons.h"

namespace game {

namespace {
// The mesh data comes by value, so a caller can move in data it no longer needs or pass a copy of
// data it will use again.
rv::GameObject* MeshObject(const std::string& name, rv::Transform* parent, rv::MeshData data,
                           const std::shared_ptr<rv::Material>& mat) {
    rv::GameObject* g = rv::GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    g->AddComponent<rv::MeshRenderer>(rv::Mesh::Create(std::move(data), name), mat);
    return g;
}
}  // namespace

rv::GameObject* GarageTurntable::BuildStage(GarageTurntable& t, int carCount) {
    rv::GameObject* stage = rv::GameObject::Create("GarageStage");
    t.stage = stage;
    // Away from everything else of the menu scene.
    stage->transform()->SetPosition({0, -500, 0});
    rv::GameObject* cam = rv::GameObject::Create("GarageCamera");
    cam->transform()->SetParent(stage->transform(), false);
    // From 9.6 back and 2.6 up, a 13 degree downward tilt drops the view by about 2.2 at the
    // platform's axis, so the camera looks at a point some 0.4 above the platform's top.
    cam->transform()->SetLocalPosition({0, 2.6f, -9.6f});
    cam->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(13, 0, 0))));
    auto* c = cam->AddComponent<rv::Camera>();
    c->depth = 1;
    c->fieldOfView = 34;
    c->clearFlags = rv::CameraClearFlags::SolidColor;
    c->backgroundColor = {0.06f, 0.09f, 0.2f, 1};
    rv::GameObject* sun = rv::GameObject::Create("GarageLight");
    sun->transform()->SetParent(stage->transform(), false);
    sun->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(40, 35, 0))));
    sun->AddComponent<rv::Light>()->intensity = 1.1f;

    rv::GameObject* table = rv::GameObject::Create("Turntable");
    table->transform()->SetParent(stage->transform(), false);
    t.turntable = table;
    rv::MeshBuilder disc;
    // The two discs stack without a gap: the upper spans -0.2 to 0, so cars stand at height 0, and
    // the wider lower one spans -0.32 to -0.2 and shows as a rim.
    disc.AddCylinder({0, -0.1f, 0}, 3.1f, 0.2f, 48, rv::Axis::Y, {0.16f, 0.19f, 0.3f, 1});
    disc.AddCylinder({0, -0.26f, 0}, 3.3f, 0.12f, 48, rv::Axis::Y, {0.55f, 0.45f, 0.15f, 1});
    MeshObject("Platform", table->transform(), disc.ToMeshData(), rv::Material::Create(rv::ShaderKind::Lit));
    // All cars share this one white material, so their colours have to come from the meshes. That
    // is why Repaint builds a new mesh instead of tinting the material.
    const auto lit = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1), "GarageCar");
    for (int i = 0; i < carCount; ++i) {
        content::CarModel model = PlayerCars::Model(i);
        rv::GameObject* car = rv::GameObject::Create("GarageCar" + std::to_string(i));
        car->transform()->SetParent(table->transform(), false);
        MeshObject("Body", car->transform(), std::move(model.body), lit);
        MeshObject("Details", car->transform(), std::move(model.details), lit);
        // Body and details are moved out of the model, but the wheel is copied because it is
        // needed four times. Repaint and Rerim find these parts by the names given here.
        for (int w = 0; w < 4; ++w) {
            rv::GameObject* wheel =
                MeshObject("Wheel" + std::to_string(w), car->transform(), model.wheel, lit);
            wheel->transform()->SetLocalPosition(model.wheelPositions[static_cast<size_t>(w)]);
        }
        car->SetActive(false);
        // Both lists grow together; Rerim checks an index against cars and then uses it on
        // rimsShown.
        t.cars.push_back(car);
        t.rimsShown.push_back(PlayerCars::RimIndex(i));
    }
    stage->SetActive(false);
    return stage;
}

void GarageTurntable::Show(int index) {
    const int count = static_cast<int>(cards.size());
    // Without cards there is nothing to show, and the remainder below would divide by zero.
    if (count == 0) return;
    // Wraps in both directions. With five cards, 5 becomes 0, and -1 gives a remainder of -1, then
    // 4 after adding the count.
    shown = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        if (auto* g = cards[static_cast<size_t>(i)].Get()) g->SetActive(i == shown);
        // The number of cards sets the range, so a card without a model still shows and the
        // platform stays empty.
        if (i < static_cast<int>(cars.size()))
            if (auto* g = cars[static_cast<size_t>(i)].Get()) g->SetActive(i == shown);
    }
}

void GarageTurntable::Repaint(int index, uint32_t paint) {
    if (index < 0 || index >= static_cast<int>(cars.size())) return;
    rv::GameObject* car = cars[static_cast<size_t>(index)].Get();
    rv::Transform* body = car ? car->transform()->Find("Body") : nullptr;
    auto* r = body ? body->gameObject()->GetComponent<rv::MeshRenderer>() : nullptr;
    if (!r) return;
    // The whole model is built again, but only its body is used; details and wheels keep their
    // meshes, so a rim tried on survives a new paint.
    content::CarModel model =
        content::CarMeshes::PlayerCar(PlayerCars::Look(index).body, rv::MeshBuilder::Hex(paint));
    r->mesh = rv::Mesh::Create(std::move(model.body), "Body");
}

void GarageTurntable::Rerim(int index, int rim) {
    if (index < 0 || index >= static_cast<int>(cars.size())) return;
    int& now = rimsShown[static_cast<size_t>(index)];
    rv::GameObject* car = cars[static_cast<size_t>(index)].Get();
    // Asking for the rim already shown costs nothing, which lets GarageUpgrades call this on every
    // refresh. The new rim is recorded only once the car is known to exist.
    if (!car || now == rim) return;
    now = rim;
    // One mesh serves all four wheels.
    const auto mesh = rv::Mesh::Create(PlayerCars::Wheel(index, rim), "Wheel");
    for (int w = 0; w < 4; ++w)
        if (rv::Transform* wheel = car->transform()->Find("Wheel" + std::to_string(w)))
            if (auto* r = wheel->gameObject()->GetComponent<rv::MeshRenderer>()) r->mesh = mesh;
}

int GarageTurntable::RimShown(int index) const {
    return index >= 0 && index < static_cast<int>(rimsShown.size()) ? rimsShown[static_cast<size_t>(index)]
                                                                    : 0;
}

void GarageTurntable::OnEnable() {
    Nox::OnEnable();
    const int count = static_cast<int>(cards.size());
    // Each opening starts from the stored car, not the last one browsed. It is picked before the
    // stage is activated, so no other car flashes up.
    Show(GamePrefs::NearestIndex(GameKeys::CurrentCar, count));
    if (auto* s = stage.Get()) s->SetActive(true);
    for (auto& b : backdrop)
        if (auto* g = b.Get()) g->SetActive(false);
}

void GarageTurntable::OnDisable() {
    Nox::OnDisable();
    if (auto* s = stage.Get()) s->SetActive(false);
    for (auto& b : backdrop)
        if (auto* g = b.Get()) g->SetActive(true);
}

void GarageTurntable::Update() {
    // The step is added to the current rotation and scaled by frame time, so the speed doesn't
    // depend on the frame rate: at 30 degrees per second a turn takes 12 seconds. Unscaled time
    // keeps it turning when game time is slowed or stopped.
    if (auto* t = turntable.Get())
        t->transform()->SetLocalRotation(
            t->transform()->localRotation() *
            glm::angleAxis(glm::radians(degreesPerSecond * rv::Time::UnscaledDeltaTime()),
                           glm::vec3(0, 1, 0)));
}

void GarageTurntable::OnButtonClick(const std::string& sender) {
    // The arrows step through the cars by one.
    static constexpr struct {
        const char* name;
        int step;
    } kArrows[] = {{MenuButtons::kNextCar, 1}, {MenuButtons::kPreviousCar, -1}};
    // The sum may leave the range at either end; Show wraps it.
    for (const auto& row : kArrows)
        if (sender == row.name) Show(shown + row.step);
}

}  // namespace game
