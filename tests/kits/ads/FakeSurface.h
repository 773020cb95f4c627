// A stand-in for the game's advert page: records what was presented and ends the view when
// the test says so.
#pragma once
#include <functional>
#include <optional>

#include "kits/ads/AdSurface.h"

namespace kitstest {

class FakeSurface : public rv::ads::AdSurface {
public:
    FakeSurface() { SetCurrent(this); }
    ~FakeSurface() override { SetCurrent(nullptr); }
    bool Present(const rv::ads::AdShowRequest& r, std::function<void(rv::ads::AdViewEnd)> d) override {
        if (showing) return false;
        showing = r;
        done = std::move(d);
        ++presented;
        return true;
    }
    void End(rv::ads::AdViewEnd e) {
        showing.reset();
        auto d = std::move(done);
        d(e);
    }
    std::optional<rv::ads::AdShowRequest> showing;
    std::function<void(rv::ads::AdViewEnd)> done;
    int presented = 0;
};

}  // namespace kitstest
