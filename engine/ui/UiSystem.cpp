// Pointers are handled in EndFixedSteps: it runs after every system's BeginFrame (so the
// input of this frame is in, whatever order the systems were added in) and before the
// components' Update, which then sees the clicks of this frame. The draw list and every
// rect's layout are cached (DrawList, RectTransform), so a frame with nothing changed only
// checks them.
#include "engine/ui/UiSystem.h"

#include <cstdlib>

#include "engine/core/AppEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"

namespace rv::ui {

// ROADVANE_NO_UI=1 leaves the 2D layer out of the picture (the UI still runs and takes
// input): the frame-time runs measure what the HUD costs with it.
UiSystem::UiSystem()
    : events_(std::make_unique<EventSystem>()), hidden_(std::getenv("ROADVANE_NO_UI") != nullptr) {
    // Short of memory: glyph pages nothing drew this frame go; what is on screen stays.
    AppEvents::OnLowMemory().Subscribe(this, [] { FontAtlas::Get().Trim(); });
}
UiSystem::~UiSystem() { AppEvents::OnLowMemory().UnsubscribeAll(this); }

std::vector<Graphic*> UiSystem::GraphicsInDrawOrder() { return DrawList::Current(); }

UiMesh UiSystem::Collect() {
    // A fresh mesh starts at the last frame's size rather than growing quad by quad.
    static size_t lastSize = 0;
    UiMesh mesh;
    mesh.reserve(lastSize);
    Collect(mesh);
    lastSize = mesh.size();
    return mesh;
}

void UiSystem::Collect(UiMesh& mesh) {
    mesh.clear();
    // Populating changes nothing in the hierarchy: each rect is checked once for the frame.
    LayoutPass pass;
    for (Graphic* g : DrawList::Current()) {
        const size_t from = mesh.size();
        g->Populate(mesh);
        // A VR canvas's graphics are drawn once per eye, the second copy one half further.
        const Canvas* c = mesh.size() > from ? g->canvas() : nullptr;
        const float offset = c ? c->EyeOffset() : 0.0f;
        if (offset <= 0) continue;
        const size_t to = mesh.size();
        for (size_t i = from; i < to; ++i) {
            UiQuad q = mesh[i];
            q.rect.x += offset;
            mesh.push_back(q);
        }
    }
}

void UiSystem::EndFixedSteps(float) {
    const glm::ivec2 screen = Draw2D::ScreenSize();
    if (screen.x > 0 && screen.y > 0) Canvas::SetScreenSize(glm::vec2(screen));
    events_->Process();
}

void UiSystem::Render() {
    if (hidden_) {
        lastQuads_ = 0;
        return;
    }
    FontAtlas& atlas = FontAtlas::Get();
    atlas.BeginFrame();
    const int generation = atlas.generation();
    UiMesh& mesh = mesh_;  // kept between frames so its storage is reused
    Collect(mesh);
    // A page that filled up and was cleared part-way leaves early glyphs pointing at the old
    // page: build the frame once more on the fresh page.
    if (atlas.generation() != generation) Collect(mesh);
    atlas.Upload();
    for (const UiQuad& q : mesh) {
        const TextureId tex =
            IsFontAtlasTexture(q.texture) ? atlas.PageTexture(FontAtlasPageOf(q.texture)) : q.texture;
        if (q.rotation != 0) Draw2D::RotatedQuad(q.rect, q.rotation, q.uv, q.color, tex);
        else Draw2D::Quad(q.rect, q.uv, q.color, tex);
    }
    lastQuads_ = mesh.size();
}

}  // namespace rv::ui
