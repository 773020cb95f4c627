// Pointers are handled in EndFixedSteps: it runs after every system's BeginFrame (so the
// input of this frame is in, whatever order the systems were added in) and before the
// components' Update, which then sees the clicks of this frame.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Graphic.h"

namespace rv::ui {
namespace {
void CollectGraphics(GameObject* g, std::vector<Graphic*>& out) {
    if (!g->activeSelf() || g->IsDestroyed()) return;
    for (Graphic* gr : g->GetComponents<Graphic>())
        if (gr->enabled()) out.push_back(gr);
    for (Transform* c : g->transform()->children()) CollectGraphics(c->gameObject(), out);
}

void FindRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
    if (!g->activeSelf() || g->IsDestroyed()) return;
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;  // nested canvases draw with their root
    }
    for (Transform* c : g->transform()->children()) FindRootCanvases(c->gameObject(), out);
}
}  // namespace

UiSystem::UiSystem() : events_(std::make_unique<EventSystem>()) {}
UiSystem::~UiSystem() = default;

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (GameObject* root : World::Get().Roots()) FindRootCanvases(root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Graphic*> out;
    for (Canvas* c : canvases) CollectGraphics(c->gameObject(), out);
    return out;
}

UiMesh UiSystem::Collect() {
    UiMesh mesh;
    for (Graphic* g : GraphicsInDrawOrder()) g->Populate(mesh);
    return mesh;
}

void UiSystem::EndFixedSteps(float) {
    const glm::ivec2 screen = Draw2D::ScreenSize();
    if (screen.x > 0 && screen.y > 0) Canvas::SetScreenSize(glm::vec2(screen));
    events_->Process();
}

void UiSystem::Render() {
    FontAtlas& atlas = FontAtlas::Get();
    const int generation = atlas.generation();
    UiMesh mesh = Collect();
    // A page that filled up and was cleared part-way leaves early glyphs pointing at the old
    // page: build the frame once more on the fresh page.
    if (atlas.generation() != generation) mesh = Collect();
    const TextureId atlasTexture = atlas.Upload();
    for (const UiQuad& q : mesh) {
        const TextureId tex = q.texture == kFontAtlasTexture ? atlasTexture : q.texture;
        if (q.rotation != 0)
            Draw2D::RotatedQuad(q.rect, q.rotation, q.uv, q.color, tex);
        else
            Draw2D::Quad(q.rect, q.uv, q.color, tex);
    }
    lastQuads_ = mesh.size();
}

}  // namespace rv::ui
