// Handles to objects that can be destroyed. A handle knows when its object is gone, so a
// pending routine, delayed call or message never touches freed memory.
#pragma once
#include <memory>

namespace rv {

// Shared by an object and every handle to it; cleared when the object is destroyed.
using LifeToken = std::shared_ptr<bool>;

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : ptr_(p), life_(p ? p->Life() : nullptr) {}
    template <class U>
    Handle(const Handle<U>& o) : ptr_(o.Raw()), life_(o.Token()) {}

    T* Get() const { return (ptr_ && life_ && *life_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    T* Raw() const { return ptr_; }
    const LifeToken& Token() const { return life_; }

private:
    T* ptr_ = nullptr;
    LifeToken life_;
};

}  // namespace rv
