// The check reads only objects it holds a live token for and compares what the walk
// depended on, so a change anywhere that could move, add or hide a graphic shows up as a
// difference; the walk then runs again. Graphics and canvases bump a generation when they
// are made or destroyed, which also covers a component swapped for another between uses.
#include "engine/ui/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace rv::ui {
namespace {
uint64_t gGeneration = 0;
uint64_t gRebuilds = 0;
DrawList& Instance() {
    static DrawList list;
    return list;
}
bool Pending(const Component* c) { return const_cast<Component*>(c)->state().destroyPending; }
}  // namespace

void DrawList::Invalidate() { ++gGeneration; }
uint64_t DrawList::Rebuilds() { return gRebuilds; }

const std::vector<Graphic*>& DrawList::Current() {
    DrawList& d = Instance();
    if (!d.Holds()) d.Rebuild();
    return d.graphics_;
}

bool DrawList::Holds() const {
    if (generation_ != gGeneration) return false;
    if (World::Get().Roots() != roots_) return false;
    for (const Node& n : nodes_) {
        if (!n.life || !*n.life) return false;
        const GameObject* g = n.object;
        if (g->activeSelf() != n.active || g->IsDestroyed() != n.destroyed ||
            g->transform()->version() != n.version || g->transform()->children().size() != n.children ||
            g->components().size() != n.components)
            return false;
    }
    for (const Flags& f : graphicFlags_)
        if (f.graphic->enabled() != f.enabled || Pending(f.graphic) != f.pending) return false;
    for (const CanvasFlags& c : canvasFlags_)
        if (c.canvas->enabled() != c.enabled || Pending(c.canvas) != c.pending ||
            c.canvas->sortOrder != c.sortOrder)
            return false;
    return true;
}

void DrawList::Visit(GameObject* g) {
    nodes_.push_back({g, g->Life(), g->transform()->version(), g->transform()->children().size(),
                      g->components().size(), g->activeSelf(), g->IsDestroyed()});
    // Every graphic and canvas on a visited object is watched, drawn or not.
    for (auto& c : g->components()) {
        if (auto* gr = dynamic_cast<Graphic*>(c.get()))
            graphicFlags_.push_back({gr, gr->enabled(), Pending(gr)});
        else if (auto* cv = dynamic_cast<Canvas*>(c.get()))
            canvasFlags_.push_back({cv, cv->enabled(), Pending(cv), cv->sortOrder});
    }
}

void DrawList::FindRootCanvases(GameObject* g, std::vector<Canvas*>& out) {
    Visit(g);
    if (!g->activeSelf() || g->IsDestroyed()) return;
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) {
        out.push_back(c);
        return;  // nested canvases draw with their root
    }
    for (Transform* c : g->transform()->children()) FindRootCanvases(c->gameObject(), out);
}

void DrawList::CollectGraphics(GameObject* g) {
    Visit(g);
    if (!g->activeSelf() || g->IsDestroyed()) return;
    for (auto& c : g->components())
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && !Pending(gr) && gr->enabled())
            graphics_.push_back(gr);
    for (Transform* c : g->transform()->children()) CollectGraphics(c->gameObject());
}

void DrawList::Rebuild() {
    ++gRebuilds;
    generation_ = gGeneration;
    roots_ = World::Get().Roots();
    nodes_.clear();
    graphicFlags_.clear();
    canvasFlags_.clear();
    graphics_.clear();
    std::vector<Canvas*> canvases;
    for (GameObject* root : roots_) FindRootCanvases(root, canvases);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases) CollectGraphics(c->gameObject());
}

}  // namespace rv::ui
