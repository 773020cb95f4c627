// The two-way pool's traffic car: the shared driving plus its reset message.
#include "game/traffic/HWY_TrafficCarTwoController.h"

namespace game {

void HWY_TrafficCarTwoController::OnReAligned2() { ResetForTrip(); }

const rv::MethodTable& HWY_TrafficCarTwoController::Methods() const {
    static const rv::MethodTable table{RV_METHOD(HWY_TrafficCarTwoController, OnReAligned2),
                                       RV_METHOD(HWY_TrafficCarTwoController, SpeedUp)};
    return table;
}

}  // namespace game
