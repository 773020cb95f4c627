// Answers a simulated network has promised for a moment of unscaled engine time: kept on the
// main thread until they are due, then handed to the network's worker oldest first.
#pragma once
#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace rv::ads {

struct DueJob {
    double due;                 // s of unscaled engine time
    std::function<void()> job;  // run on the network's worker
};

// Removes the jobs due by `now` from `pending` and returns them, oldest first; the order of
// jobs due at the same moment is kept.
inline std::vector<DueJob> TakeDueJobs(std::vector<DueJob>& pending, double now) {
    std::vector<DueJob> due;
    auto split =
        std::stable_partition(pending.begin(), pending.end(), [now](const DueJob& p) { return p.due > now; });
    std::move(split, pending.end(), std::back_inserter(due));
    pending.erase(split, pending.end());
    std::stable_sort(due.begin(), due.end(), [](const DueJob& a, const DueJob& b) { return a.due < b.due; });
    return due;
}

}  // namespace rv::ads
