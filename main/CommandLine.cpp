/*
 * Turns argv into a filled CommandLine, or into false and a one-line reason at the first bad
 * argument. Parse walks the arguments once from left to right, splits off a value attached with =,
 * and then matches the option name in one if chain. Numbers pass through two strict helpers that
 * refuse leftover characters, and range checks come before any narrowing cast. Nothing is printed
 * or started here: help and version are just recorded as flags for the caller to act on.
 */
#include "main/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace app {
namespace {
// Reads a whole string as a finite double. strtod stops at the first character it can't use, so
// "1.5s" leaves end on the 's' and fails. An empty string would leave end on the terminator and
// look fully read, hence the separate test. "inf", "nan" and an overflowing "1e999" fail the
// isfinite test, so callers need to check just their own range.
bool ParseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
// Reads a whole string as a decimal integer. from_chars skips no spaces and takes no leading plus,
// so " 5" and "+5" fail, while "-5" passes and is left to the caller's range check. A number too
// big for long long comes back as an error instead of wrapping, and "12x" fails because the read
// stops before the end.
bool ParseInteger(const std::string& s, long long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
// The options that refuse an attached value. --help is absent because it may carry a topic. A new
// switch belongs here as well as in Parse's chain; without this entry, "--name=1" would be
// accepted and its value dropped.
bool IsSwitch(const std::string& option) {
    for (const char* o : {"--headless", "--version", "--autopilot", "--gamepad", "--developer", "--no-ads"})
        if (option == o) return true;
    return false;
}
}  // namespace

std::string CommandLine::HelpText() {
    // A raw string: line breaks and leading spaces print exactly as typed, so the columns are
    // aligned by hand. Defaults such as 1280x720 are typed here too and have to be kept in step
    // with the members of CommandLine.
    return R"(Usage: roadvane [options]

Roadvane, a 3D highway driving game. With no options it opens a window and starts at the
first scene of the build order.

Options (an option's value may also follow an =, as in --frames=3):
  --headless            no window, GPU or sound device; every frame is 1/60 s of real time
  --data-dir DIR        where the settings store and written files go
                        (default: $XDG_DATA_HOME/roadvane, else ~/.local/share/roadvane)
  --scene NAME          start in that scene instead of the first of the build order
  --set KEY=i:5|f:0.5|s:text
                        write a setting before the first scene starts (repeatable)
  --script FILE         JSON array of timed steps to play (see docs/RUNNER.md)
  --frames N            stop after N frames
  --seconds S           stop after S seconds of real time
  --max-fps N           cap a windowed run at N frames a second instead of the display's
                        rate; 0 draws frames back to back (frame-rate measurements)
  --dump FILE           write a JSON dump of the state at exit
  --screenshot FILE     write a PNG of the last frame at exit
  --seed N              seed the random source, for a reproducible run
  --window WxH          window size (headless: the screen size), default 1280x720
  --safe-area L,T,R,B   screen pixels at the left, top, right and bottom edges that the UI
                        keeps clear, as a phone's notch does (also $ROADVANE_SAFE_AREA)
  --autopilot           let a simple driver play the highway
  --gamepad             report a connected gamepad to the play set-up
  --developer           developer keys in the menu (Q, D erase every save, P adds coins)
  --no-ads              no advert at all (every video offer says that none is ready)
  --help                this text
  --help tuning         every tuning file under the assets, with its keys' defaults and ranges
  --version             the version
)";
}

bool CommandLine::ParseSafeArea(const std::string& v, std::optional<std::array<int, 4>>& out) {
    // Filled on the side and copied out after the fourth number, so a bad last number can't leave
    // a half-changed result.
    std::array<int, 4> in{};
    size_t from = 0;
    for (int k = 0; k < 4; ++k) {
        const size_t comma = v.find(',', from);
        // The first three numbers must be followed by a comma and the fourth must not. "1,2,3"
        // fails at k = 2, where no comma is left, and "1,2,3,4,5" fails at k = 3, where one still
        // is. An empty piece, as in "1,,3,4", gets past this test and is refused by ParseInteger.
        if ((k < 3) == (comma == std::string::npos)) return false;
        long long n = 0;
        if (!ParseInteger(v.substr(from, comma == std::string::npos ? std::string::npos : comma - from), n) ||
            n < 0 || n > 2000)
            return false;
        in[k] = static_cast<int>(n);
        from = comma + 1;
    }
    out = in;
    return true;
}

// Writes into `o` as it goes, so after a false return the options before the bad one are already
// set. A repeated option overwrites its earlier value, except --set and the switches kept in
// `extra`, which are appended. --help and --version don't end the loop: a bad argument after them
// still fails.
bool CommandLine::Parse(int argc, const char* const* argv, CommandLine& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // --name=value is --name value, as getopt_long reads it.
        std::optional<std::string> attached;
        // The split is at the first =, so "--set=Coins=i:5" becomes "--set" with "Coins=i:5"
        // attached. Requiring the leading dashes keeps a plain word with an = in it whole for the
        // unknown-argument message.
        if (const auto eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
            attached = a.substr(eq + 1);
            a.resize(eq);
        }
        // Fetches the current option's value: the attached one if there is one, even when empty,
        // else the next argument, which advances the loop's own i so that it isn't read again as
        // an option. The next argument is taken whatever it looks like, so "--frames -1" gets the
        // message about frames and not one about an unknown "-1".
        auto value = [&](std::string& out) {
            if (attached) {
                out = *attached;
                attached.reset();
                return true;
            }
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
            // The next argument is consumed just when it is exactly "tuning"; in "--help
            // --headless" the second word stays for the next turn of the loop. An attached topic
            // is taken as it is and checked below.
            if (attached) o.helpTopic = *attached, attached.reset();
            else if (i + 1 < argc && std::string(argv[i + 1]) == "tuning") o.helpTopic = argv[++i];
            if (!o.helpTopic.empty() && o.helpTopic != "tuning") {
                error = "--help knows one topic, tuning; got '" + o.helpTopic + "'";
                return false;
            }
        } else if (attached && IsSwitch(a)) {
            error = a + " takes no value (see --help)";
            return false;
        } else if (a == "--headless") o.headless = true;
        else if (a == "--version") o.version = true;
        else if (a == "--autopilot") o.autopilot = true;
        else if (a == "--gamepad" || a == "--developer" || a == "--no-ads") o.extra.push_back(a);
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (a == "--scene") {
            if (!value(o.scene)) return false;
        } else if (a == "--script") {
            if (!value(o.script)) return false;
        } else if (a == "--dump") {
            if (!value(o.dump)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return false;
        } else if (a == "--frames") {
            long long n;
            if (!value(v)) return false;
            // Zero passes. As `frames` is an optional, --frames 0 stays distinct from no limit
            // given.
            if (!ParseInteger(v, n) || n < 0) {
                error = "--frames needs a whole number of frames, got '" + v + "'";
                return false;
            }
            o.frames = n;
        } else if (a == "--seconds") {
            double s;
            if (!value(v)) return false;
            if (!ParseNumber(v, s) || s < 0) {
                error = "--seconds needs a number of seconds, got '" + v + "'";
                return false;
            }
            o.seconds = s;
        } else if (a == "--max-fps") {
            double f;
            if (!value(v)) return false;
            if (!ParseNumber(v, f) || f < 0 || f > 10000) {
                error = "--max-fps needs a frame rate from 0 to 10000, got '" + v + "'";
                return false;
            }
            o.maxFps = f;
        } else if (a == "--seed") {
            long long n;
            if (!value(v)) return false;
            // Parsed as a signed number, so the largest seed is 9223372036854775807, and the
            // negative test must come before the cast to unsigned.
            if (!ParseInteger(v, n) || n < 0) {
                error = "--seed needs a whole number, got '" + v + "'";
                return false;
            }
            o.seed = static_cast<unsigned long long>(n);
        } else if (a == "--window") {
            if (!value(v)) return false;
            const auto x = v.find('x');
            long long w = 0, h = 0;
            // Split at the first x: "1280x720x2" leaves "720x2" for the height, which isn't a
            // whole number. The limits are compared as long long, so a huge size is refused before
            // it could be cut down to an int.
            if (x == std::string::npos || !ParseInteger(v.substr(0, x), w) ||
                !ParseInteger(v.substr(x + 1), h) || w < 160 || h < 120 || w > 7680 || h > 4320) {
                error = "--window needs a size such as 1280x720 (160x120 to 7680x4320), got '" + v + "'";
                return false;
            }
            o.windowWidth = static_cast<int>(w), o.windowHeight = static_cast<int>(h);
            o.windowSet = true;
        } else if (a == "--safe-area") {
            if (!value(v)) return false;
            if (!ParseSafeArea(v, o.safeArea)) {
                error = "--safe-area needs four pixel counts L,T,R,B from 0 to 2000, got '" + v + "'";
                return false;
            }
        } else if (a == "--set") {
            if (!value(v)) return false;
            auto eq = v.find('=');
            // For "Coins=i:5" eq is 5, the type letter is at 6, the colon at 7 and the value
            // starts at 8. The length test has to come before the two index reads. It lets an
            // empty value through: "Name=s:" sets an empty text, while "Coins=i:" fails as a
            // number below. Later = and : characters belong to the text.
            if (eq == std::string::npos || eq == 0 || v.size() < eq + 3 || v[eq + 2] != ':' ||
                (v[eq + 1] != 'i' && v[eq + 1] != 'f' && v[eq + 1] != 's')) {
                error = "--set needs KEY=i:N, KEY=f:X or KEY=s:TEXT, got '" + v + "'";
                return false;
            }
            SettingOverride s{v.substr(0, eq), v[eq + 1], v.substr(eq + 3)};
            double d = 0;
            long long n = 0;
            // 2147483647 passes and 2147483648 is refused here, rather than wrapping when the
            // setting is stored as 32 bits.
            if (s.type == 'i' && (!ParseInteger(s.value, n) || n < INT32_MIN || n > INT32_MAX)) {
                error = "--set " + s.key + ": '" + s.value + "' is not a 32-bit integer";
                return false;
            }
            if (s.type == 'f' && !ParseNumber(s.value, d)) {
                error = "--set " + s.key + ": '" + s.value + "' is not a number";
                return false;
            }
            // A 32-bit float holds magnitudes up to ~3.4e38; below its smallest step (~1.4e-45)
            // a value would silently become 0.
            if (s.type == 'f' && (std::fabs(d) > std::numeric_limits<float>::max() ||
                                  (d != 0 && std::fabs(d) < std::numeric_limits<float>::denorm_min()))) {
                error = "--set " + s.key + ": '" + s.value + "' is outside the range of a 32-bit float";
                return false;
            }
            // The field for the other type keeps its 0; `value` holds the typed text for all three
            // types. The cast to float comes after the range test because converting a double
            // beyond the float range is undefined.
            if (s.type == 'i') s.integer = n;
            if (s.type == 'f') s.number = static_cast<float>(d);
            o.sets.push_back(std::move(s));
        } else {
            error = "unknown argument '" + a + "' (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace app
