/*
 * Collects callbacks under a lock and runs them in batches.
 */
#include "kits/ads/MainThreadQueue.h"

namespace rv::ads {

void MainThreadQueue::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        // Swapping the list out lets a running action call Post without deadlocking.
        now.swap(actions_);
    }
    for (auto& a : now) a();
}

bool MainThreadQueue::Empty() {
    std::lock_guard lock(mutex_);
    return actions_.empty();
}

}  // namespace rv::ads
