// Messages and delayed calls by method name. Each component class lists the methods it
// offers by name in a small static table; a name it does not know is a logged no-op.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace rv {

class Component;

using MessageArg = std::variant<std::monostate, int, float, bool, std::string>;

// Whether a message with no receiver is an error worth a log line.
enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

using MethodFn = std::function<void(Component&, const MessageArg&)>;

class MethodTable {
public:
    MethodTable() = default;
    MethodTable(std::initializer_list<std::pair<const std::string, MethodFn>> entries) : map_(entries) {}
    // A derived class's table: the base's names plus its own (its own win).
    MethodTable(const MethodTable& base,
                std::initializer_list<std::pair<const std::string, MethodFn>> entries)
        : map_(base.map_) {
        for (auto& e : entries) map_[e.first] = e.second;
    }
    const MethodFn* Find(std::string_view name) const {
        auto it = map_.find(std::string(name));
        return it == map_.end() ? nullptr : &it->second;
    }
    size_t Size() const { return map_.size(); }

private:
    std::unordered_map<std::string, MethodFn> map_;
};

namespace detail {
// Returns by value (the decayed type), so a method taking `const std::string&` binds to a
// value that lives for the whole call rather than to a dead temporary.
template <class A>
std::decay_t<A> ConvertArg(const MessageArg& arg) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto* s = std::get_if<std::string>(&arg)) return *s;
        return {};
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&arg)) return *b;
        if (auto* i = std::get_if<int>(&arg)) return *i != 0;
        return false;
    } else {
        if (auto* i = std::get_if<int>(&arg)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&arg)) return static_cast<D>(*f);
        if (auto* b = std::get_if<bool>(&arg)) return static_cast<D>(*b);
        return D{};
    }
}
}  // namespace detail

// Bind a member function taking no argument or one int/float/bool/string argument.
template <class T, class R>
MethodFn BindMethod(R (T::*m)()) {
    return [m](Component& c, const MessageArg&) { (static_cast<T&>(c).*m)(); };
}
template <class T, class R, class A>
MethodFn BindMethod(R (T::*m)(A)) {
    return [m](Component& c, const MessageArg& a) { (static_cast<T&>(c).*m)(detail::ConvertArg<A>(a)); };
}

}  // namespace rv

// One entry of a method table: RV_METHOD(GamePlayManager, Pause).
#define RV_METHOD(Class, name) \
    { #name, ::rv::BindMethod(&Class::name) }
