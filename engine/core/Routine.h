// Timed routines as C++20 coroutines. A routine function returns Routine and awaits:
//   co_await WaitForSeconds{0.5f};          game time (stalls while the time scale is tiny)
//   co_await WaitForSecondsRealtime{2.0f};  real time
//   co_await NextFrame{};                   resume in the next frame's routine pass
//   co_await WaitForFixedUpdate{};          resume after the next physics step
//   co_await WaitUntil{[&]{ return done; }};
//   co_await OtherRoutine();                run it to its end first
// Routines belong to a Behaviour (StartCoroutine) and stop with their object.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace rv {

struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, FixedUpdate, Condition, Child };

class Routine;

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;   // seconds (game or real)
    int64_t frame = 0;  // frame at suspension (NextFrame)
    std::function<bool()> condition;
    uint64_t child = 0;  // routine id awaited
};

class Routine {
public:
    struct promise_type;
    using HandleT = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(HandleT::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(Routine&& child);
    };

    Routine() = default;
    explicit Routine(HandleT h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    HandleT Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

private:
    HandleT h_;
};

// Identifies a started routine for StopCoroutine; 0 is "none".
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace rv
