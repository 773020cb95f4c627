// A list of listeners a widget calls when something happens to it (a click, a new value),
// in the order they were added. A listener may add or remove listeners while being called:
// invoking walks a copy.
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace rv::ui {

template <class... Args>
class UiEvent {
public:
    using Fn = std::function<void(Args...)>;
    // Returns an id for RemoveListener.
    int AddListener(Fn fn) {
        listeners_.push_back({++lastId_, std::move(fn)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& e : snapshot) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Fn fn;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace rv::ui
