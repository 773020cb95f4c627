// The UI's graphics in draw order, kept between queries: canvases by sort order (ties in
// hierarchy order), then parents before children, earlier siblings first. The list is
// checked against the hierarchy on each use (objects, their active flags, children,
// components and transform versions; graphics' and canvases' flags; sort orders) and
// walked again only when something differs.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace rv {
class GameObject;
}

namespace rv::ui {

class Canvas;
class Graphic;

class DrawList {
public:
    // Every drawn graphic (active, enabled, under an enabled canvas) in draw order.
    static const std::vector<Graphic*>& Current();
    // A graphic or canvas was made or destroyed.
    static void Invalidate();
    // How many times the list was walked again (for tests and benchmarks).
    static uint64_t Rebuilds();

private:
    struct Node {
        GameObject* object;
        LifeToken life;
        uint64_t version;
        size_t children, components;
        bool active, destroyed;
    };
    struct Flags {
        Graphic* graphic;
        bool enabled, pending;
    };
    struct CanvasFlags {
        Canvas* canvas;
        bool enabled, pending;
        int sortOrder;
    };
    bool Holds() const;
    void Rebuild();
    void Visit(GameObject* g);
    void FindRootCanvases(GameObject* g, std::vector<Canvas*>& out);
    void CollectGraphics(GameObject* g);

    uint64_t generation_ = ~0ull;
    std::vector<GameObject*> roots_;
    std::vector<Node> nodes_;
    std::vector<Flags> graphicFlags_;
    std::vector<CanvasFlags> canvasFlags_;
    std::vector<Graphic*> graphics_;
};

}  // namespace rv::ui
