// The four locations' looks as data: <assets>/locations/looks.json, one object per location
// ("City", "Snow", "Desert", "Forest") with skyBottom, fogStart, fogEnd, ambient, sunColor,
// sunIntensity, sunEuler and tunnels, and optionally skyTop, skyHorizon and fogColor (by
// default the content palette's, so the sky, the fog and the far scenery meet without a
// seam at the horizon). A missing or bad file gives the built-in looks with one log line.
#pragma once
#include <array>
#include <string>

#include "game/scenes/LocationLook.h"

class LocationLooks {
public:
    using Looks = std::array<LocationLook, 4>;  // by content::Location

    static LocationLook BuiltIn(content::Location location);
    static Looks BuiltIns();
    // Whole file or nothing: on false `out` is unchanged and `error` says why.
    static bool Parse(const std::string& jsonText, Looks& out, std::string& error);
    static Looks LoadFile(const std::string& path);
    static const Looks& Get();  // <assets>/locations/looks.json, read on first use
    static void Set(const Looks& looks);
    static void ResetCached();
};
