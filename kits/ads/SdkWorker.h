// The thread a simulated ad SDK does its work on and raises its callbacks from, as a phone's
// ad SDK does. Jobs run in the order posted. The SDK's per-frame pump waits for the jobs of
// the previous frame before it posts new ones, so a result always reaches the game exactly
// one frame after its moment: runs stay reproducible while the callbacks really come from
// another thread. (Without that wait, AdsConfig::pacedDelivery off, the thread runs free.)
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rv::ads {

class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();  // finishes the queued jobs, then joins
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    void Post(std::function<void()> job);  // any thread
    void WaitIdle();                       // until every posted job has run

private:
    void Run();
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false, stop_ = false;
    std::thread thread_;  // last: starts after the members above exist
};

}  // namespace rv::ads
