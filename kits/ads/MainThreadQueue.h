// Actions handed from any thread to be run on the main thread during a later frame (the
// executor a phone's ad SDK offers for exactly this).
#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace rv::ads {

class MainThreadQueue {
public:
    void Post(std::function<void()> action);  // any thread
    // Main thread: runs what was posted before the call, in order; actions posted while it
    // runs wait for the next call.
    void Drain();
    bool Empty();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace rv::ads
