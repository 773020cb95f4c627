// Static events: an immutable list of handlers, replaced whole on every change, so a handler
// may subscribe or unsubscribe (itself or others) while the event is being raised: raising
// walks a snapshot. A short lock guards only the swap of the list pointer (a plain mutex
// rather than std::atomic<shared_ptr>, whose lock bit in libstdc++ race checkers cannot see).
#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace rv {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // `owner` identifies the subscription for Unsubscribe; one owner may hold several
    // subscriptions told apart by `key`.
    void Subscribe(const void* owner, Fn fn, int key = 0) {
        Entry entry{owner, key, std::move(fn)};
        Update([&](List& l) { l.push_back(std::move(entry)); });
    }
    void Unsubscribe(const void* owner, int key = 0) {
        Update([&](List& l) {
            std::erase_if(l, [&](const Entry& e) { return e.owner == owner && e.key == key; });
        });
    }
    void UnsubscribeAll(const void* owner) {
        Update([&](List& l) { std::erase_if(l, [&](const Entry& e) { return e.owner == owner; }); });
    }
    void Clear() {
        auto empty = std::make_shared<const List>();
        std::lock_guard lock(mutex_);
        list_.swap(empty);
    }

    void Raise(Args... args) const {
        auto snapshot = Snapshot();
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    bool HasListeners() const {
        auto s = Snapshot();
        return s && !s->empty();
    }
    size_t ListenerCount() const {
        auto s = Snapshot();
        return s ? s->size() : 0;
    }

private:
    struct Entry {
        const void* owner;
        int key;
        Fn fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return list_;
    }

    // The copy and the change run under the lock, so two changes at once both land; the old
    // list is released after it, outside any handler.
    template <class Change>
    void Update(Change change) {
        std::shared_ptr<const List> old;
        std::lock_guard lock(mutex_);
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        change(*next);
        old = std::exchange(list_, std::move(next));
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> list_{std::make_shared<const List>()};
};

}  // namespace rv
