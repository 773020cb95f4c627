// CPU particle simulation. Each system has its own small random source (seeded from the
// engine's seedable one when made) so a seeded run gives the same sparks every time.
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace rv {
namespace {
// Simulates particles on the CPU and lists the living systems for All(). Update passes the frame
// time to Simulate, which moves particles, drops expired ones and, while playing, emits new ones
// through Emit and SpawnOne. Play resets the clock, carry and burst index that Simulate advances.
// Positions stay in the simulation space until WorldPosition converts them.
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> all;
    return all;
}
constexpr float kGravity = 9.81f;  // m/s^2
}  // namespace

ParticleSystem::ParticleSystem() {
    Registry().push_back(this);
    // Its own sequence, not drawn from the game's random source: an effect made in the middle
    // of a run (a crash's sparks) must not change what the run draws next.
    static uint32_t made = 0;
    uint32_t h = ++made * 0x9E3779B9u;
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    // Xorshift can never leave a zero state, so the low bit is forced on.
    rng_ = h | 1u;
}
ParticleSystem::~ParticleSystem() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<ParticleSystem*>& ParticleSystem::All() { return Registry(); }

// Keeps the low 24 bits, which a float holds exactly; both 0 and 1 can come out.
float ParticleSystem::Rand01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleSystem::OnEnable() {
    // The flag below is set even when playOnAwake is off, so only the first enable can start
    // playback here.
    if (playOnAwake && !awakePlayed_) Play();
    awakePlayed_ = true;
}

void ParticleSystem::Play() {
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
    // Simulate stops at the first burst not yet due, so the list must be in ascending time.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // With a cap of 1000 and 990 alive, Emit(50) adds 10; a negative cap acts as zero.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, maxParticles); ++i)
        SpawnOne();
}

void ParticleSystem::SpawnOne() {
    auto lerp = [&](glm::vec2 r) { return r.x + (r.y - r.x) * Rand01(); };
    Particle p;
    glm::vec3 pos{0.0f}, dir{0, 0, 1};
    if (shape == ParticleShape::Box) {
        pos = (glm::vec3(Rand01(), Rand01(), Rand01()) - 0.5f) * boxSize;
    } else {
        // The square root evens out the density: a quarter of the draws land within half the
        // radius, which holds a quarter of the disc's area.
        const float a = Rand01() * 6.2831853f, rr = std::sqrt(Rand01()) * coneRadius;
        pos = {std::cos(a) * rr, std::sin(a) * rr, 0.0f};
        const float spread = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f)) * std::sqrt(Rand01());
        const float b = Rand01() * 6.2831853f;
        dir = {std::sin(spread) * std::cos(b), std::sin(spread) * std::sin(b), std::cos(spread)};
    }
    const float speed = lerp(startSpeed);
    // World particles take the object's transform once, here, and do not follow it afterwards.
    if (simulationSpace == ParticleSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(pos);
        p.velocity = glm::normalize(transform()->TransformDirection(dir)) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.color = startColor;
    if (startColorMax.x >= 0.0f) p.color = glm::mix(startColor, startColorMax, Rand01());
    p.size = std::max(0.0f, lerp(startSize));
    p.lifetime = std::max(0.001f, lerp(startLifetime));
    particles_.push_back(p);
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Simulate(float dt) {
    // The negated test also turns away a NaN step.
    if (paused_ || !(dt > 0.0f)) return;
    glm::vec3 g{0.0f, -kGravity * gravityModifier, 0.0f};
    if (simulationSpace == ParticleSpace::Local && gameObject())
        g = transform()->InverseTransformDirection(g);
    // The exponential gives the same damping for two steps of dt as for one of 2*dt, and never
    // flips the velocity.
    const float damp = drag > 0.0f ? std::exp(-drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + g * dt) * damp;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    // Live particles have already moved, so after Stop they still finish their lives.
    if (!playing_) return;
    time_ += dt;
    emitCarry_ += std::max(0.0f, rateOverTime) * dt;
    // The fraction carries over: at 10 per second and 0.016 s steps, the seventh step reaches
    // 1.12, emits one and keeps 0.12.
    const int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
    if (time_ >= duration) {
        // The overshoot is kept, so 5.02 s of a 5 s cycle wraps to 0.02. A zero duration ends
        // playback even when looping, which keeps fmod from a zero divisor.
        if (looping && duration > 0.0f) {
            time_ = std::fmod(time_, duration);
            nextBurst_ = 0;
        } else {
            playing_ = false;
        }
    }
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    if (simulationSpace == ParticleSpace::Local && gameObject())
        return transform()->TransformPoint(p.position);
    return p.position;
}

void ParticleSystem::Describe(nlohmann::json& out) const {
    out["isPlaying"] = playing_;
    out["particleCount"] = particles_.size();
}

}  // namespace rv
