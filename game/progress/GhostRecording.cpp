// The ghost file: little-endian header, the input runs, the poses and a checksum over all of
// it, so a cut or bit-flipped file is told from one of another build's tuning.
#include "game/progress/GhostRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"
#include "game/catalog/PlayerCars.h"
#include "game/core/RunTuning.h"

namespace game {

namespace {

// Records a run step by step, turns it into bytes and back, and keeps one file per mode and
// location. AddStep fills the input runs and poses that PoseAt and InputAt read during playback.
// Save writes what Encode produces; Load passes the file through Decode, then compares the run's
// identity and TuningHash with the present ones before handing it out. Encode, EncodedSize, Decode
// and the two size constants describe the same byte layout and have to change together, along with
// kVersion.
constexpr size_t kHeaderBytes = 4 + 2 + 2 + 8 + 8 + 4 * 5 + 4 + 4;  // through the pose count
// Three 4-byte coordinates and a 2-byte yaw.
constexpr size_t kPoseBytes = 14;

// Running hash in which each byte is mixed in by xor and then multiplied, so the order of the
// calls matters as much as the values.
struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    void Float(float v) { Bytes(&v, sizeof v); }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // The length goes in first so that neighbouring texts cannot run together: "ab" then "c"
    // hashes differently from "a" then "bc".
    void Text(const std::string& s) { Int(static_cast<int64_t>(s.size())), Bytes(s.data(), s.size()); }
};

class Writer {
public:
    std::vector<uint8_t> out;
    // Lowest byte first by shifting, so the file does not depend on the machine's byte order.
    void U(uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Seven bits per byte, low bits first, with the high bit set while more follow: 300 becomes AC
    // 02. Short runs thus cost a single byte.
    void Var(uint32_t v) {
        while (v >= 0x80) out.push_back(static_cast<uint8_t>(v | 0x80)), v >>= 7;
        out.push_back(static_cast<uint8_t>(v));
    }
};

// Reads what Writer wrote, up to `end`. A read past it clears `ok` for good and gives 0, so a
// caller can do many reads and test `ok` once. It keeps a reference to the bytes, which must
// outlive it.
class Reader {
public:
    Reader(const std::vector<uint8_t>& b, size_t end) : b_(b), end_(end) {}
    bool ok = true;
    uint64_t U(int bytes) {
        if (at_ + static_cast<size_t>(bytes) > end_) return ok = false, 0;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(b_[at_++]) << (8 * i);
        return v;
    }
    uint32_t Var() {
        uint32_t v = 0;
        // A 32-bit value needs at most five groups of seven bits; a fifth byte that still asks for
        // more is refused.
        for (int shift = 0; shift < 35; shift += 7) {
            if (at_ >= end_) return ok = false, 0;
            const uint8_t byte = b_[at_++];
            v |= static_cast<uint32_t>(byte & 0x7F) << shift;
            if (!(byte & 0x80)) return v;
        }
        return ok = false, 0;
    }
    size_t at() const { return at_; }

private:
    const std::vector<uint8_t>& b_;
    size_t end_;
    size_t at_ = 0;
};

// 32-bit FNV-1a. It tells accidental damage, not deliberate edits.
uint32_t Checksum(const uint8_t* p, size_t n) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
    return h;
}

// Counts the bytes Writer::Var would emit, so its loop has to match that one.
size_t VarSize(uint32_t v) {
    size_t n = 1;
    while (v >= 0x80) v >>= 7, ++n;
    return n;
}

// The clamp comes before the conversion: 2.0e7 m is 2.0e9 cm, which still fits an int32_t, while a
// larger position would overflow.
int32_t Cm(float m) { return static_cast<int32_t>(std::lround(std::clamp(m, -2.0e7f, 2.0e7f) * 100.0f)); }

}  // namespace

GhostStatus& GhostStatus::Current() {
    static GhostStatus status;
    return status;
}

uint32_t GhostRecording::Pack(const rv::vehicle::VehicleControl& in) {
    // Clamping first keeps each value within its bit field; one too large would spill into its
    // neighbour.
    const rv::vehicle::VehicleControl c = in.Clamped();
    const auto throttle = static_cast<uint32_t>(std::lround(c.throttle * 63.0f));
    const auto brake = static_cast<uint32_t>(std::lround(c.brake * 63.0f));
    // Steering -1, 0 and 1 become 0, 127 and 254, so straight ahead has an exact code and Unpack
    // returns exactly 0 for it. The whole word takes 22 bits, which is why Encode stores it in 3
    // bytes.
    const auto steer = static_cast<uint32_t>(std::lround((c.steering + 1.0f) * 127.0f));  // 0..254
    return throttle | brake << 6 | steer << 12 | (c.handbrake ? 1u : 0u) << 20 | (c.boost ? 1u : 0u) << 21;
}

rv::vehicle::VehicleControl GhostRecording::Unpack(uint32_t p) {
    rv::vehicle::VehicleControl c;
    c.throttle = static_cast<float>(p & 63u) / 63.0f;
    c.brake = static_cast<float>(p >> 6 & 63u) / 63.0f;
    // Pack does not produce 255; the cap keeps such a value from a file from unpacking to more
    // than 1.
    c.steering = std::min(254u, p >> 12 & 255u) / 127.0f - 1.0f;
    c.handbrake = (p >> 20 & 1u) != 0;
    c.boost = (p >> 21 & 1u) != 0;
    return c;
}

void GhostRecording::AddStep(const rv::vehicle::VehicleControl& c, float x, float y, float z,
                             float yawDegrees) {
    // Runs compare packed words, so input changes too small to alter the quantised value extend
    // the current run.
    const uint32_t packed = Pack(c);
    if (!inputs.empty() && inputs.back().control == packed) ++inputs.back().steps;
    else inputs.push_back({packed, 1});
    // Tested before `steps` grows, so the first step stores a pose and poses[i] belongs to step i
    // * kPoseEvery. After 21 steps there are 3 poses, the count Decode insists on.
    if (steps % kPoseEvery == 0) {
        // Any heading is brought into one turn: -90 degrees is -0.25, then 0.75, stored as 49152.
        // The mask turns a value rounded up to 65536 back into 0.
        double turns = std::fmod(static_cast<double>(yawDegrees) / 360.0, 1.0);
        if (turns < 0) turns += 1.0;
        poses.push_back({Cm(x), Cm(y), Cm(z), static_cast<uint16_t>(std::lround(turns * 65536.0) & 0xFFFF)});
    }
    ++steps;
}

bool GhostRecording::PoseAt(double step, float& x, float& y, float& z, float& yawDegrees) const {
    if (poses.empty()) return false;
    // Step 25 gives 2.5, halfway between poses 2 and 3. At or past the last pose i and j coincide
    // and t is 0, so the car rests there.
    const double at = std::max(0.0, step / kPoseEvery);
    const size_t i = std::min(poses.size() - 1, static_cast<size_t>(at));
    const size_t j = std::min(poses.size() - 1, i + 1);
    const float t = i == j ? 0.0f : static_cast<float>(at - static_cast<double>(i));
    const GhostPose &a = poses[i], &b = poses[j];
    auto mix = [t](int32_t u, int32_t v) {
        return (static_cast<float>(u) + (static_cast<float>(v - u)) * t) / 100.0f;
    };
    x = mix(a.xCm, b.xCm), y = mix(a.yCm, b.yCm), z = mix(a.zCm, b.zCm);
    // The short way round between the two headings.
    int d = static_cast<int>(b.yaw) - static_cast<int>(a.yaw);
    // From 65000 to 500 the plain difference is -64500; adding 65536 makes it 1036, a small turn
    // through zero instead of nearly a full one back. The resulting angle can lie slightly outside
    // 0..360.
    if (d > 32768) d -= 65536;
    if (d < -32768) d += 65536;
    yawDegrees = (static_cast<float>(a.yaw) + static_cast<float>(d) * t) * (360.0f / 65536.0f);
    return true;
}

rv::vehicle::VehicleControl GhostRecording::InputAt(uint32_t step) const {
    // Walks the runs from the start, taking off each one's length: with runs of 5 and 3, step 6
    // becomes 1 and falls in the second. The cost grows with the number of runs.
    for (const GhostInputRun& r : inputs) {
        if (step < r.steps) return Unpack(r.control);
        step -= r.steps;
    }
    return {};
}

size_t GhostRecording::EncodedSize() const {
    size_t n = kHeaderBytes + poses.size() * kPoseBytes + 4;
    // Three bytes of packed inputs plus the variable-length step count, as Encode writes them; the
    // 4 above is the checksum.
    for (const GhostInputRun& r : inputs) n += 3 + VarSize(r.steps);
    return n;
}

std::vector<uint8_t> GhostRecording::Encode() const {
    Writer w;
    w.out.reserve(EncodedSize());
    w.U(kMagic, 4), w.U(kVersion, 2), w.U(kPoseEvery, 2);
    w.U(tuningHash, 8), w.U(seed, 8);
    for (int32_t v : {mode, location, car, distance}) w.U(static_cast<uint32_t>(v), 4);
    w.U(steps, 4), w.U(inputs.size(), 4), w.U(poses.size(), 4);
    for (const GhostInputRun& r : inputs) w.U(r.control, 3), w.Var(r.steps);
    for (const GhostPose& p : poses) {
        w.U(static_cast<uint32_t>(p.xCm), 4), w.U(static_cast<uint32_t>(p.yCm), 4);
        w.U(static_cast<uint32_t>(p.zCm), 4), w.U(p.yaw, 2);
    }
    // Has to come last, as it covers all bytes written so far, header included.
    w.U(Checksum(w.out.data(), w.out.size()), 4);
    return w.out;
}

std::optional<GhostRecording> GhostRecording::Decode(const std::vector<uint8_t>& bytes, std::string& error,
                                                     bool& otherVersion) {
    otherVersion = false;
    // Past this test the header reads cannot run out and the subtraction below cannot wrap.
    if (bytes.size() < kHeaderBytes + 4) return error = "shorter than its header", std::nullopt;
    const size_t body = bytes.size() - 4;
    Reader r(bytes, bytes.size());
    if (r.U(4) != kMagic) return error = "not a ghost file", std::nullopt;
    const auto version = static_cast<uint16_t>(r.U(2));
    const auto every = static_cast<uint16_t>(r.U(2));
    // Reader has no seek, so a second one is stepped over the body to reach the stored checksum.
    // The checksum is tested before the version, so that a flipped bit in the version field counts
    // as damage, which Load moves aside, and not as another format, which Load deletes.
    Reader tail(bytes, bytes.size());
    for (size_t i = 0; i < body; ++i) tail.U(1);
    if (static_cast<uint32_t>(tail.U(4)) != Checksum(bytes.data(), body))
        return error = "checksum does not match", std::nullopt;
    if (version != kVersion || every != kPoseEvery) {
        otherVersion = true;
        return error = "format " + std::to_string(version) + ", this build reads " + std::to_string(kVersion),
               std::nullopt;
    }
    GhostRecording g;
    g.tuningHash = r.U(8), g.seed = r.U(8);
    g.mode = static_cast<int32_t>(r.U(4)), g.location = static_cast<int32_t>(r.U(4));
    g.car = static_cast<int32_t>(r.U(4)), g.distance = static_cast<int32_t>(r.U(4));
    g.steps = static_cast<uint32_t>(r.U(4));
    const auto runs = static_cast<uint32_t>(r.U(4)), poses = static_cast<uint32_t>(r.U(4));
    // Each run takes at least 4 bytes and each pose 14: counts the file cannot hold are damage.
    if (runs > body / 4 || poses > body / kPoseBytes) return error = "counts beyond the file", std::nullopt;
    // Ends at the body, so the checksum's bytes cannot be taken for a run or a pose. It is stepped
    // past the header that r has already read.
    Reader rest(bytes, body);
    for (size_t i = 0; i < r.at(); ++i) rest.U(1);
    // 64 bits wide, so that run lengths cannot wrap round to match g.steps.
    uint64_t total = 0;
    g.inputs.reserve(runs);
    for (uint32_t i = 0; i < runs && rest.ok; ++i) {
        GhostInputRun run;
        run.control = static_cast<uint32_t>(rest.U(3));
        run.steps = rest.Var();
        total += run.steps;
        g.inputs.push_back(run);
    }
    g.poses.reserve(poses);
    for (uint32_t i = 0; i < poses && rest.ok; ++i) {
        GhostPose p;
        p.xCm = static_cast<int32_t>(rest.U(4)), p.yCm = static_cast<int32_t>(rest.U(4));
        p.zCm = static_cast<int32_t>(rest.U(4)), p.yaw = static_cast<uint16_t>(rest.U(2));
        g.poses.push_back(p);
    }
    // The reads must neither run out nor leave bytes over.
    if (!rest.ok || rest.at() != body) return error = "body does not match its counts", std::nullopt;
    // Rounds up, since a begun interval has its pose: 21 steps want (21 + 9) / 10 = 3.
    const uint64_t wantPoses = (static_cast<uint64_t>(g.steps) + kPoseEvery - 1) / kPoseEvery;
    if (total != g.steps || g.poses.size() != wantPoses) return error = "steps do not match", std::nullopt;
    return g;
}

// Fields are hashed in a fixed order. Adding, removing or reordering one changes the result, and
// Load then drops the ghosts stored before. A tuning field left out here can change without a
// ghost being dropped.
uint64_t GhostRecording::TuningHash(int car) {
    Fnv f;
    f.Int(car);
    const rv::vehicle::CarTuning t = PlayerCars::Tuning(car);  // the catalogue entry with its upgrades
    f.Text(t.name), f.Text(t.body);
    for (float v : {t.massKg,
                    t.topSpeedKmh,
                    t.engineForceN,
                    t.brakeForceN,
                    t.grip,
                    t.handbrakeRearGrip,
                    t.boostForceN,
                    t.boostTopSpeedKmh,
                    t.boostSeconds,
                    t.boostRechargeSeconds,
                    t.maxSteerAngle,
                    t.highSpeedSteerAngle,
                    t.dragCoefficient,
                    t.suspensionStiffness,
                    t.suspensionRestLength,
                    t.wheelRadius,
                    t.wheelBase,
                    t.trackWidth,
                    t.bodyLength,
                    t.bodyWidth,
                    t.bodyHeight,
                    t.centreOfMassHeight})
        f.Float(v);
    f.Int(static_cast<int>(t.drive));
    // Upgrade levels count on their own, besides their effect on the figures above.
    for (int level : PlayerCars::Levels(car)) f.Int(level);
    f.Text(RunTuning::Table().ToJson(RunTuning::Get()).dump());
    f.Float(rv::Time::FixedDeltaTime());
    return f.h;
}

std::string GhostRecording::PathFor(int mode, int location) {
    return (std::filesystem::path(rv::Application::persistentDataPath()) / "ghosts" /
            (std::to_string(mode) + "_" + std::to_string(location) + ".ghost"))
        .string();
}

std::optional<GhostRecording> GhostRecording::Load(int mode, int location) {
    const std::string path = PathFor(mode, location);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    bool otherVersion = false;
    std::optional<GhostRecording> g = in.bad() ? std::nullopt : Decode(bytes, error, otherVersion);
    // Damage keeps the file under another name, while a sound file that no longer applies falls
    // through to be deleted below.
    if (!g && !otherVersion) {
        const std::string aside = path + ".damaged";
        std::filesystem::rename(path, aside, ec);
        rv::Log::Warn("Ghost {}: damaged ({}); moved aside to {}", path, in.bad() ? "unreadable" : error,
                      aside);
        return std::nullopt;
    }
    // The header must agree with the name the file was found under. The hash is computed for the
    // car that drove the recording, whichever car is in use now.
    if (g && (g->mode != mode || g->location != location)) {
        otherVersion = true, error = "it is of another mode or location";
        g.reset();
    } else if (g && g->tuningHash != TuningHash(g->car)) {
        otherVersion = true, error = "the car's tuning has changed since it was recorded";
        g.reset();
    }
    if (!g) {
        std::filesystem::remove(path, ec);
        rv::Log::Info("Ghost {}: dropped, it would not replay the same ({})", path, error);
    }
    return g;
}

bool GhostRecording::Save() const {
    // The new bytes go to a side file first, so a failed write leaves the earlier ghost untouched.
    const std::string path = PathFor(mode, location), tmp = path + ".tmp";
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::vector<uint8_t> bytes = Encode();
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing before the test brings out errors still hidden in the stream's buffer. The
        // enclosing block closes the file before it is renamed.
        out.flush();
        if (!out) {
            rv::Log::Warn("Ghost {}: could not be written; the stored ghost is kept", path);
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    // Replaces the earlier ghost in one step; on failure that one stays and the side file is
    // removed.
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        rv::Log::Warn("Ghost {}: could not be put in place ({}); the stored ghost is kept", path,
                      ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace game
