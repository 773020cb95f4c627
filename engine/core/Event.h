// Static events: an immutable list of handlers swapped in with compare-and-swap, so
// subscribing and unsubscribing need no lock and a handler may unsubscribe (itself or
// others) while the event is being raised: raising walks a snapshot.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace rv {

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // `owner` identifies the subscription for Unsubscribe; one owner may hold several
    // subscriptions told apart by `key`.
    void Subscribe(const void* owner, Fn fn, int key = 0) {
        // Copied, not moved, into each attempt: a lost compare-and-swap retries with it.
        const Entry entry{owner, key, std::move(fn)};
        Update([&](List& l) { l.push_back(entry); });
    }
    void Unsubscribe(const void* owner, int key = 0) {
        Update([&](List& l) {
            std::erase_if(l, [&](const Entry& e) { return e.owner == owner && e.key == key; });
        });
    }
    void UnsubscribeAll(const void* owner) {
        Update([&](List& l) { std::erase_if(l, [&](const Entry& e) { return e.owner == owner; }); });
    }
    void Clear() { list_.store(std::make_shared<const List>()); }

    void Raise(Args... args) const {
        auto snapshot = list_.load();
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.fn(args...);
    }
    bool HasListeners() const {
        auto s = list_.load();
        return s && !s->empty();
    }
    size_t ListenerCount() const {
        auto s = list_.load();
        return s ? s->size() : 0;
    }

private:
    struct Entry {
        const void* owner;
        int key;
        Fn fn;
    };
    using List = std::vector<Entry>;

    template <class Change>
    void Update(Change change) {
        auto current = list_.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            change(*next);
            std::shared_ptr<const List> desired = std::move(next);
            if (list_.compare_exchange_weak(current, desired)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
};

}  // namespace rv
