// The lot scenery. The whole lot is one mesh rebuilt for each lot size; the roads are four
// trigger boxes on the road layer, laid as a ring one road width wide.
#include "kits/parking/ParkingEnvironment.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"

namespace rv::parking {

namespace {
// Builds the lot scenery from a size in cells, switches the logo and win panel, and runs the fade
// value. Init and InitFrom store the size and then call Build, which makes the ground mesh and
// places the road triggers from it. The ground and road objects are created once and held in
// handles, so a later Build only swaps the mesh and refits the boxes. Finish positions come from
// the same size and from the road order top, right, bottom, left.
const char* kRoadNames[4] = {"Road_Top", "Road_Right", "Road_Bottom", "Road_Left"};
}

// Set the colours and groundLook before this call, because Build bakes them into the mesh. It also
// hides the win panel and drops a running fade.
void ParkingEnvironment::Init(glm::ivec2 lotSize, bool withLogo) {
    size_ = lotSize;
    Build();
    if (GameObject* l = logo.Get()) l->SetActive(withLogo);
    HideWinPanel();
    blending_ = false;
    blend_ = 0;
}

// The look is copied before Build, which reads it. Panel, logo and text handles then refer to the
// same objects in both environments, while the ground and roads stay separate. winShown_ is taken
// over without switching the panel.
void ParkingEnvironment::InitFrom(const ParkingEnvironment& other) {
    grass = other.grass, lot = other.lot, lines = other.lines, road = other.road, kerb = other.kerb;
    groundLook = other.groundLook;
    winPanel = other.winPanel, logo = other.logo, winCoinsText = other.winCoinsText,
    winLevelText = other.winLevelText;
    size_ = other.size_;
    Build();
    winShown_ = other.winShown_;
}

void ParkingEnvironment::NewLevelTransition(glm::ivec2 lotSize) { Init(lotSize, false); }

void ParkingEnvironment::FirstTap() {
    if (GameObject* l = logo.Get()) l->SetActive(false);
}

void ParkingEnvironment::BlendToClear() {
    blending_ = true;
    blend_ = 0;
}

void ParkingEnvironment::Update() {
    if (!blending_) return;
    // The fade lasts half a second: a frame of 0.1 s adds 0.2. The cap keeps a long frame from
    // passing 1.
    blend_ = std::min(1.0f, blend_ + Time::DeltaTime() / 0.5f);
    if (blend_ >= 1) blending_ = false;
}

void ParkingEnvironment::ShowWinPanel(int levelNumber, int coins) {
    winShown_ = true;
    if (ui::Text* t = winCoinsText.Get()) t->SetText("+" + std::to_string(coins));
    if (ui::Text* t = winLevelText.Get()) t->SetText("LEVEL " + std::to_string(levelNumber) + " CLEARED");
    if (GameObject* p = winPanel.Get()) p->SetActive(true);
}

void ParkingEnvironment::HideWinPanel() {
    winShown_ = false;
    if (GameObject* p = winPanel.Get()) p->SetActive(false);
}

Transform* ParkingEnvironment::Road(int i) const {
    if (i < 0 || i > 3) return nullptr;
    GameObject* g = roads_[i].Get();
    return g ? g->transform() : nullptr;
}

glm::vec3 ParkingEnvironment::GetFinishPosition(const Transform* road) const {
    const float w = static_cast<float>(size_.x), h = static_cast<float>(size_.y), half = kRoadWidth / 2;
    // Traffic runs clockwise seen from above: top road to the right, right road down,
    // bottom road to the left, left road up.
    if (road && road == Road(0)) return {w + kRoadReach, 0, h + half};
    // The null test keeps a null argument from matching a road whose object is gone, since Road
    // returns null for that too. On a 6 x 6 lot this end is (8.5, 0, -16).
    if (road && road == Road(1)) return {w + half, 0, -kRoadReach};
    if (road && road == Road(2)) return {-kRoadReach, 0, -half};
    return {-half, 0, h + kRoadReach};
}

void ParkingEnvironment::Build() {
    const float w = static_cast<float>(size_.x), h = static_cast<float>(size_.y), rw = kRoadWidth,
                reach = kRoadReach;
    MeshBuilder mb;
    // Grass far around, then the road ring (with its reach), the kerb, the lot and its bays.
    mb.AddBox({w / 2, -0.15f, h / 2}, {w + 2 * reach + 60, 0.2f, h + 2 * reach + 60}, grass);
    mb.AddBox({w / 2, -0.04f, h + rw / 2}, {w + 2 * reach, 0.04f, rw}, road);
    mb.AddBox({w / 2, -0.04f, -rw / 2}, {w + 2 * reach, 0.04f, rw}, road);
    mb.AddBox({-rw / 2, -0.04f, h / 2}, {rw, 0.04f, h + 2 * reach}, road);
    mb.AddBox({w + rw / 2, -0.04f, h / 2}, {rw, 0.04f, h + 2 * reach}, road);
    // Dashed centre lines.
    for (float x = -reach; x < w + reach; x += 2.0f) {
        // The half unit turns a dash's start into its centre. Dashes are 1 long every 2 units, so
        // a 6-wide lot gets 19, starting at -16 up to 20.
        mb.AddBox({x + 0.5f, -0.015f, h + rw / 2}, {1.0f, 0.01f, 0.14f}, lines);
        mb.AddBox({x + 0.5f, -0.015f, -rw / 2}, {1.0f, 0.01f, 0.14f}, lines);
    }
    for (float z = -reach; z < h + reach; z += 2.0f) {
        mb.AddBox({-rw / 2, -0.015f, z + 0.5f}, {0.14f, 0.01f, 1.0f}, lines);
        mb.AddBox({w + rw / 2, -0.015f, z + 0.5f}, {0.14f, 0.01f, 1.0f}, lines);
    }
    // Half a unit larger than the lot, so a 0.25 border shows on each side.
    mb.AddBox({w / 2, -0.03f, h / 2}, {w + 0.5f, 0.06f, h + 0.5f}, kerb);
    mb.AddBox({w / 2, -0.01f, h / 2}, {w, 0.04f, h}, lot);
    // Bay lines: a thin grid, one cell each.
    for (int x = 0; x <= size_.x; ++x)
        mb.AddBox({static_cast<float>(x), 0.012f, h / 2}, {0.06f, 0.01f, h}, lines);
    // The inclusive bound draws both outer borders: 6 rows take 7 lines.
    for (int z = 0; z <= size_.y; ++z)
        mb.AddBox({w / 2, 0.012f, static_cast<float>(z)}, {w, 0.01f, 0.06f}, lines);
    if (!ground_) {
        GameObject* g = GameObject::Create("Lot", transform());
        g->AddComponent<MeshRenderer>(nullptr, Material::Create(ShaderKind::Lit, glm::vec4(1), "Lot"));
        ground_ = g;
    }
    // groundLook replaces the whole built mesh, roads and lines included; the triggers below are
    // placed either way.
    ground_->GetComponent<MeshRenderer>()->mesh =
        Mesh::Create(groundLook ? groundLook(size_) : mb.ToMeshData(), "Lot");
    // Road triggers: one road width wide along each side, running out to the roads' reach.
    const glm::vec3 centres[4] = {
        {w / 2, 0.5f, h + rw / 2}, {w + rw / 2, 0.5f, h / 2}, {w / 2, 0.5f, -rw / 2}, {-rw / 2, 0.5f, h / 2}};
    // Same order as the centres and names. Neighbouring boxes cross at the corners, so a car there
    // can be inside two triggers.
    const glm::vec3 sizes[4] = {
        {w + 2 * reach, 1, rw}, {rw, 1, h + 2 * reach}, {w + 2 * reach, 1, rw}, {rw, 1, h + 2 * reach}};
    for (int i = 0; i < 4; ++i) {
        // Existing roads are reused, so a Transform from Road stays the same across lot sizes.
        if (!roads_[i]) {
            GameObject* r = GameObject::Create(kRoadNames[i], transform());
            r->SetLayer(kRoadLayer);
            r->AddComponent<BoxCollider>()->SetIsTrigger(true);
            roads_[i] = r;
        }
        roads_[i]->transform()->SetPosition(centres[i]);
        roads_[i]->GetComponent<BoxCollider>()->SetSize(sizes[i]);
    }
}

}  // namespace rv::parking
