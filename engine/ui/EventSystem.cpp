// Each pointer keeps the widget it went down on until it lifts: drags go there even when
// the finger slides off, and the release tells the widget whether it ended over it (a
// release elsewhere lets go without a click).
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Pointer.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"

namespace rv::ui {
namespace {
EventSystem* gCurrent = nullptr;

// The nearest component up the chain that takes pointers, or null.
Component* HandlerOf(GameObject* g) {
    for (Transform* t = g->transform(); t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (dynamic_cast<UiPointerTarget*>(c.get()) || dynamic_cast<PointerHandler*>(c.get()))
                return c.get();
        }
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

bool Accepts(Component* c) {
    auto* p = dynamic_cast<PointerHandler*>(c);
    return !p || p->AcceptsPointer();
}

void SendDown(Component* c, const PointerEventData& e) {
    if (auto* t = dynamic_cast<UiPointerTarget*>(c)) t->OnUiPointerDown(e);
    else if (auto* p = dynamic_cast<PointerHandler*>(c)) p->OnPointerDown();
}

void SendUp(Component* c, const PointerEventData& e) {
    if (auto* t = dynamic_cast<UiPointerTarget*>(c)) t->OnUiPointerUp(e);
    else if (auto* p = dynamic_cast<PointerHandler*>(c)) p->OnPointerUp();
}
}  // namespace

EventSystem::EventSystem() {
    if (!gCurrent) gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

EventSystem* EventSystem::current() { return gCurrent; }

std::vector<Graphic*> EventSystem::RaycastAllGraphics(glm::vec2 screen) const {
    // Hit tests change nothing: each rect is checked once for this ray.
    LayoutPass pass;
    const std::vector<Graphic*>& all = DrawList::Current();
    std::vector<Graphic*> out;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->raycastTarget && (*it)->GroupBlocksRaycasts() && (*it)->HitTest(screen))
            out.push_back(*it);
    return out;
}

Component* EventSystem::RaycastUi(glm::vec2 screen) const {
    for (Graphic* g : RaycastAllGraphics(screen)) {
        Component* h = HandlerOf(g->gameObject());
        if (!h) return nullptr;    // a panel: it stops the pointer
        if (Accepts(h)) return h;  // the topmost widget that can be pressed
        // A widget that cannot be pressed now lets the pointer through to what is below.
    }
    return nullptr;
}

bool EventSystem::IsPointerOverUi(glm::vec2 screen) const { return !RaycastAllGraphics(screen).empty(); }

// Scene objects take pointers through their components that implement PointerHandler
// (in-scene buttons tagged "WorldSpaceButton", touchable zombies): the nearest collider
// along the main camera's ray decides, and its object or the nearest parent with such a
// component gets the press.
Component* EventSystem::RaycastWorld(glm::vec2 screen) const {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(screen), hit, cam->farClipPlane)) return nullptr;
    if (!hit.collider || !hit.collider->gameObject()) return nullptr;
    for (Transform* t = hit.collider->gameObject()->transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (c->isActiveAndEnabled())
                if (auto* p = dynamic_cast<PointerHandler*>(c.get()); p && p->AcceptsPointer())
                    return c.get();
    return nullptr;
}

void EventSystem::PointerDown(int id, glm::vec2 screen) {
    if (pointers_.count(id)) PointerUp(id, pointers_[id].data.position);
    PointerState st;
    st.data.pointerId = id;
    st.data.position = st.data.pressPosition = screen;
    Component* target = nullptr;
    if (!IsPointerOverUi(screen)) target = RaycastWorld(screen);
    else target = RaycastUi(screen);
    st.target = target;
    pointers_[id] = st;
    if (target) SendDown(target, st.data);
}

void EventSystem::PointerMove(int id, glm::vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerEventData& d = it->second.data;
    d.delta = screen - d.position;
    d.position = screen;
    if (d.delta == glm::vec2(0)) return;
    if (auto* t = dynamic_cast<UiPointerTarget*>(it->second.target.Get())) t->OnUiDrag(d);
}

void EventSystem::PointerUp(int id, glm::vec2 screen) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerState st = it->second;
    pointers_.erase(it);
    Component* target = st.target.Get();
    if (!target) return;
    st.data.delta = screen - st.data.position;
    st.data.position = screen;
    const bool ui =
        dynamic_cast<Graphic*>(target) != nullptr || target->gameObject()->GetComponentInParent<Canvas>();
    st.data.inside = (ui ? RaycastUi(screen) : RaycastWorld(screen)) == target;
    SendUp(target, st.data);
}

void EventSystem::CancelAll() {
    auto copy = pointers_;
    pointers_.clear();
    for (auto& [id, st] : copy) {
        if (Component* t = st.target.Get()) {
            PointerEventData d = st.data;
            d.inside = false;
            SendUp(t, d);
        }
    }
}

void EventSystem::Process() {
    const std::vector<Touch>& touches = Input::touches();
    if (!touches.empty()) {
        if (mouseDown_) {
            // Fingers take over from the mouse.
            PointerUp(0, Input::mousePosition());
            mouseDown_ = false;
        }
        // Fingers that vanished without an end (a lost device) let go without a click.
        std::vector<int> gone;
        for (auto& [id, st] : pointers_) {
            bool present = false;
            for (const Touch& t : touches) present |= t.fingerId == id;
            if (!present) gone.push_back(id);
        }
        for (int id : gone) {
            auto st = pointers_[id];
            pointers_.erase(id);
            if (Component* t = st.target.Get()) {
                st.data.inside = false;
                SendUp(t, st.data);
            }
        }
        for (const Touch& t : std::vector<Touch>(touches)) {
            const bool known = pointers_.count(t.fingerId) > 0;
            switch (t.phase) {
                case TouchPhase::Began: PointerDown(t.fingerId, t.position); break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    if (known) PointerMove(t.fingerId, t.position);
                    else if (t.phase == TouchPhase::Moved) PointerDown(t.fingerId, t.position);
                    break;
                case TouchPhase::Ended:
                    // A tap that began and ended within one frame still presses.
                    if (!known) PointerDown(t.fingerId, t.position);
                    PointerUp(t.fingerId, t.position);
                    break;
                case TouchPhase::Canceled:
                    if (known) {
                        auto st = pointers_[t.fingerId];
                        pointers_.erase(t.fingerId);
                        if (Component* c = st.target.Get()) {
                            st.data.inside = false;
                            SendUp(c, st.data);
                        }
                    }
                    break;
            }
        }
        return;
    }
    // The mouse as finger 0.
    const glm::vec2 m = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        PointerDown(0, m);
        mouseDown_ = true;
    } else if (mouseDown_ && Input::GetMouseButton(0)) {
        PointerMove(0, m);
    }
    if (mouseDown_ && (Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0))) {
        PointerUp(0, m);
        mouseDown_ = false;
    }
    // A finger that lifted while no touches remain was handled above in the Ended phase.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (it->first != 0 || !mouseDown_) {
            auto st = it->second;
            it = pointers_.erase(it);
            if (Component* c = st.target.Get()) {
                st.data.inside = false;
                SendUp(c, st.data);
            }
        } else {
            ++it;
        }
    }
}

}  // namespace rv::ui
