// The parking configuration asset and its reader.
#include "game/modes/parking/GameConfigurations.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

GameConfigurations GameConfigurations::Default() {
    GameConfigurations c;
    // In field order: 9 degrees over 0.08 s, -4 over 0.12 s, then 0 over 0.1 s, 0.3 s in all.
    c.collisionData = {{14, 0.08f, 9.0f}, {15, 0.12f, -4.0f}, {13, 0.1f, 0.0f}};
    return c;
}

GameConfigurations GameConfigurations::FromJson(const nlohmann::json& j) {
    GameConfigurations c;
    if (j.is_object() && j.contains("collisionData") && j["collisionData"].is_array()) {
        // Counts dropped steps too, so a logged number is the step's position in the array.
        int i = 0;
        for (const auto& s : j["collisionData"]) {
            // The object test comes first because value() throws on other types. A missing key
            // yields null, which fails the number tests, so the typed reads below cannot throw.
            if (!s.is_object() || !s.value("easeFunction", nlohmann::json()).is_number_integer() ||
                !s.value("duration", nlohmann::json()).is_number() ||
                !s.value("offset", nlohmann::json()).is_number()) {
                rv::Log::Warn("Parking collision step {} dropped: needs easeFunction, duration and offset",
                              i++);
                continue;
            }
            CollisionData d{s["easeFunction"].get<int>(), s["duration"].get<float>(),
                            s["offset"].get<float>()};
            // Written as a negated range so that a NaN duration fails too. Offsets of exactly 90
            // or -90 pass.
            if (!(d.duration > 0 && d.duration < 10) || !std::isfinite(d.offset) ||
                std::fabs(d.offset) > 90) {
                rv::Log::Warn("Parking collision step {} dropped: duration or offset out of range", i++);
                continue;
            }
            c.collisionData.push_back(d);
            ++i;
        }
    }
    // A single good step is enough to replace the whole default list.
    if (c.collisionData.empty()) c = Default();
    return c;
}

}  // namespace game
