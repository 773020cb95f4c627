/*
 * Owns the frames of started routines and resumes each when its wait is over. A co_await stores
 * what it waits for in the routine's promise; the frame and fixed passes ask Ready about that wait
 * and let ResumeEntry run the routine to its next one. Stopping only marks an entry, and Sweep
 * destroys marked frames once no routine is on the stack. The current owner is shared state that
 * passes from a routine to the children it awaits.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rv {
namespace {
Behaviour* gCurrentOwner = nullptr;  // owner of the routine being resumed (for child routines)
}

// Returning normally from here takes the coroutine to its final suspend point, so ResumeEntry sees
// done() and marks the entry stopped; the exception goes no further.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error("A routine threw and was stopped: {}", e.what());
    } catch (...) {
        Log::Error("A routine threw and was stopped");
    }
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // At game time 12.0 a wait of 0.5 is over in the first frame pass at 12.5 or later. A zero or
    // negative wait still suspends until a frame pass.
    wait = {WaitKind::GameSeconds, Time::GameTime() + std::max(0.0f, w.seconds), 0, {}, 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = {WaitKind::RealSeconds, Time::UnscaledTime() + std::max(0.0f, w.seconds), 0, {}, 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) {
    wait = {WaitKind::NextFrame, 0, Time::FrameCount(), {}, 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    wait = {WaitKind::FixedUpdate, 0, 0, {}, 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    wait = {WaitKind::Condition, 0, 0, std::move(w.condition), 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto c = std::move(w.condition);
    wait = {WaitKind::Condition, 0, 0, [c] { return !c(); }, 0};
    return {};
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& child) {
    // The child runs to its first wait right here, inside its parent, and gets the parent's owner.
    // Even if it ends at once, the parent suspends and goes on in a later frame pass.
    RoutineId id = RoutineRunner::Get().Start(gCurrentOwner, std::move(child));
    wait = {WaitKind::Child, 0, 0, {}, id.value};
    return {};
}

RoutineRunner& RoutineRunner::Get() {
    static RoutineRunner runner;
    return runner;
}

RoutineId RoutineRunner::Start(Behaviour* owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (owner && !owner->gameObject()->activeInHierarchy()) {
        Log::Warn("Coroutine couldn't be started because the game object '{}' is inactive!", owner->name());
        return {};
    }
    // Release hands the coroutine frame to the entry, and from then on Sweep must destroy it. On
    // the early returns above, the Routine destructor does so.
    Entry e{nextId_++, Handle<Behaviour>(owner), routine.Release()};
    uint64_t id = e.id;
    entries_.push_back(std::move(e));
    ResumeEntry(entries_.size() - 1);
    // Removes the routine if it ended without waiting, so the returned id may already be no longer
    // running.
    Sweep();
    return {id};
}

void RoutineRunner::Stop(RoutineId id) {
    // A routine that stops itself is only marked: it runs on to its next co_await and is not
    // resumed after that.
    for (auto& e : entries_)
        if (e.id == id.value) e.stopped = true;
    Sweep();
}

void RoutineRunner::StopAllOf(const Component* owner) {
    // Raw still matches once the owner's life flag is cleared, when Get would give null.
    for (auto& e : entries_)
        if (e.owner.Raw() == owner) e.stopped = true;
    Sweep();
}

void RoutineRunner::StopAllOn(const GameObject* obj) {
    for (auto& e : entries_)
        if (e.owner.Raw() && e.owner.Raw()->gameObject() == obj) e.stopped = true;
    Sweep();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id.value && !e.stopped; });
}

size_t RoutineRunner::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e.stopped; }));
}

bool RoutineRunner::Ready(const Entry& e, bool fixedPass) const {
    const RoutineWait& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::FixedUpdate: return fixedPass;
        case WaitKind::None: return !fixedPass;
        case WaitKind::GameSeconds: return !fixedPass && Time::GameTime() >= w.until;
        case WaitKind::RealSeconds: return !fixedPass && Time::UnscaledTime() >= w.until;
        // Suspended in frame 10, the routine is ready from frame 11 on, even if a pass runs again
        // within frame 10.
        case WaitKind::NextFrame: return !fixedPass && Time::FrameCount() > w.frame;
        case WaitKind::Condition: return !fixedPass && (!w.condition || w.condition());
        case WaitKind::Child: return !fixedPass && !IsRunning({w.child});
    }
    return false;
}

void RoutineRunner::ResumeEntry(size_t index) {
    Entry& e = entries_[index];
    // Resuming a coroutine that is already running is undefined behaviour, hence the running
    // check.
    if (e.stopped || e.running) return;
    Behaviour* owner = e.owner.Get();
    // A set Raw with a null Get means the owner was destroyed. An inactive owner ends the routine
    // for good rather than pausing it, while a routine started without an owner skips this test.
    if (e.owner.Raw() && (!owner || !owner->gameObject()->activeInHierarchy())) {
        e.stopped = true;
        return;
    }
    auto h = e.handle;
    uint64_t id = e.id;
    e.running = true;
    // Cleared before resuming, because the next co_await writes the new wait during resume().
    h.promise().wait = {};
    // Resumes nest when a routine starts another, so the outer owner is put back afterwards for
    // the children still to come.
    Behaviour* prev = gCurrentOwner;
    gCurrentOwner = owner;
    ++depth_;
    h.resume();
    --depth_;
    gCurrentOwner = prev;
    // The vector may have grown while it ran; find the entry again.
    for (auto& x : entries_)
        if (x.id == id) {
            x.running = false;
            if (h.done()) x.stopped = true;
        }
}

void RoutineRunner::RunFixedPass() {
    // The count is taken first, so a routine started during this pass that waits for a fixed
    // update gets the next step, not this one.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i)
        if (!entries_[i].stopped && !entries_[i].running && Ready(entries_[i], true)) ResumeEntry(i);
    Sweep();
}

void RoutineRunner::RunFramePass() {
    size_t n = entries_.size();  // routines started in this pass already ran to their first wait
    for (size_t i = 0; i < n && i < entries_.size(); ++i)
        if (!entries_[i].stopped && !entries_[i].running && Ready(entries_[i], false)) ResumeEntry(i);
    Sweep();
}

void RoutineRunner::Sweep() {
    if (depth_ > 0) return;  // never destroy a frame that is on the stack
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->stopped && !it->running) {
            auto h = it->handle;
            // The entry leaves the list before its frame is destroyed, since that runs the
            // destructors of the routine's locals.
            it = entries_.erase(it);
            h.destroy();
        } else {
            ++it;
        }
    }
}

void RoutineRunner::Clear() {
    // Called from inside a routine, this only marks the entries; the outermost Sweep removes them
    // later.
    for (auto& e : entries_) e.stopped = true;
    Sweep();
}

}  // namespace rv
