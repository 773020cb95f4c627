// The locations' looks as data: <assets>/locations/catalog.json, whose "locations" list holds
// one entry per location in the saves' order (location i is "Location" + i and the scene
// "Level" + (i + 1)). Besides its "name" and "price" (read by MenuCatalog) an entry has
// "land" (scenery set: "city", "snow", "desert" or "forest"; ground, verge, asphalt,
// tunnelConcrete, skyHorizon and skyZenith as "#rrggbb"; tunnelWarmth) and "look" (skyBottom,
// fogStart, fogEnd, ambient, sunColor, sunIntensity, sunEuler, sunSize, cloudColor,
// cloudCover, cloudSeed, tunnels and tunnelEvery, and optionally skyTop, skyHorizon and
// fogColor, by default the land's sky colours so the sky, the fog and the far scenery meet
// without a seam at the horizon), "weather" ("rain", "snow" or "none") and "picture" (the
// location card's sprite, read by MenuCatalog; by default one painted from the look). Every
// field is optional: what an entry leaves out is the built-in value.
// A missing or bad file gives the shipped four built-in looks with one log line; a bad entry
// gives that location its built-in look (the city's beyond the shipped four) with one log
// line naming the file and the field.
#pragma once
#include <string>
#include <vector>

#include "game/catalog/LocationLook.h"

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

class LocationLooks {
public:
    using Looks = std::vector<LocationLook>;  // by location index
    static constexpr int kMaxLocations = 16;
    static constexpr int kBuiltInCount = 4;  // city, snow, desert, forest

    // What the file gives: one look per entry, and the faults of the entries that kept their
    // built-in look ("locations[4].look.fogEnd ...", logged once the file is read).
    struct Catalogue {
        Looks looks;
        std::vector<std::string> problems;
    };
    static const rv::TuningFile<Catalogue>& Table();  // the file's keys, ranges and descriptions

    // The shipped location `index`'s look (0..3); any other index gives the city's, dry.
    static LocationLook BuiltIn(int index);
    static Looks BuiltIns();
    // False (`out` unchanged, `error` says why) when the text is not an object with a
    // "locations" list of 1..kMaxLocations entries. Otherwise `out` holds one look per entry;
    // an entry with a bad field keeps its built-in look and the fault ("locations[4].look.fogEnd
    // ...") is added to `problems`.
    static bool Parse(const std::string& jsonText, Looks& out, std::string& error,
                      std::vector<std::string>& problems);
    static Looks LoadFile(const std::string& path);
    static const Looks& Get();  // <assets>/locations/catalog.json, read on first use
    static int Count();         // how many locations Get() holds, 1..kMaxLocations
    static void Set(const Looks& looks);
    static void ResetCached();
};

}  // namespace game
