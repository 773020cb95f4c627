// The settings keys of the daily reward and the missions, spelled as the saves hold them.
#pragma once

namespace game {

struct ProgressKeys {
    // The last daily claim: its UTC minute, its local calendar day and offset, its streak day (1..7; absent
    // or 0: never claimed).
    static constexpr const char* DailyLastUtcMinute = "DailyLastUtcMinute";
    static constexpr const char* DailyLastLocalDay = "DailyLastLocalDay";
    static constexpr const char* DailyLastOffset = "DailyLastOffset";
    static constexpr const char* DailyStreakDay = "DailyStreakDay";
    // Missions: slot s (0..2) holds a catalogue index and its progress; the next catalogue index to hand out.
    static constexpr const char* MissionSlotPrefix = "MissionSlot";  // "MissionSlot0" = catalogue index
    static constexpr const char* MissionProgressPrefix = "MissionProgress";  // "MissionProgress0" = progress
    static constexpr const char* MissionNext = "MissionNext";
    static constexpr const char* MissionsDone = "MissionsDone";  // missions paid so far
};

}  // namespace game
