// Runs every started routine: resumes each when what it waits for has happened and destroys
// it when it ends, when it is stopped, or when its object is deactivated or destroyed.
#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace rv {

class Behaviour;
class Component;
class GameObject;

class RoutineRunner {
public:
    static RoutineRunner& Get();

    // Starts the routine: it runs at once up to its first wait.
    RoutineId Start(Behaviour* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllOf(const Component* owner);
    void StopAllOn(const GameObject* obj);
    bool IsRunning(RoutineId id) const;
    size_t Count() const;

    // Frame passes (Engine.cpp): after each physics step, and after Update.
    void RunFixedPass();
    void RunFramePass();
    void Clear();

private:
    struct Entry {
        uint64_t id;
        Handle<Behaviour> owner;
        Routine::HandleT handle;
        bool stopped = false;
        bool running = false;
    };
    bool Ready(const Entry& e, bool fixedPass) const;
    void ResumeEntry(size_t index);
    void Sweep();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

}  // namespace rv
