// The lot's game flow.
#include "kits/parking/ParkingGameFlow.h"

#include "kits/parking/ParkingAudio.h"

namespace rv::parking {

void ParkingGameFlow::FinishLevel() {
    WinStage = true;
    ParkingAudio::ShortVibration();
}

}  // namespace rv::parking
