// CPU particles: bursts (sparks, coin pickups, hits) and continuous emitters (rain, snow,
// exhaust). Simulated every frame in Update on game time; drawn by the render system as
// camera-facing quads or small lit cubes, alpha-blended after the transparent pass.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace rv {

enum class ParticleShape { Box, Cone };
enum class ParticleSpace { World, Local };
enum class ParticleLook { Billboard, Cube };

struct ParticleBurst {
    float time = 0.0f;  // seconds after Play
    int count = 10;     // particles emitted at once
};

class ParticleSystem : public Behaviour {
public:
    struct Particle {
        glm::vec3 position{0.0f};  // in the simulation space (world or the object's local)
        glm::vec3 velocity{0.0f};  // m/s
        glm::vec4 color{1.0f};
        float size = 0.1f;      // metres
        float age = 0.0f;       // seconds
        float lifetime = 1.0f;  // seconds
    };

    // Emission.
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;       // seconds per cycle
    float rateOverTime = 10.0f;  // particles per second while playing (0 for bursts only)
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;  // further emission is dropped

    // Start values; each is picked uniformly between its min and max.
    glm::vec4 startColor{1.0f};
    glm::vec4 startColorMax{-1.0f};       // x < 0: same as startColor
    glm::vec2 startSize{0.1f, 0.1f};      // metres
    glm::vec2 startSpeed{5.0f, 5.0f};     // m/s along the emission direction
    glm::vec2 startLifetime{1.0f, 1.0f};  // seconds
    float gravityModifier = 0.0f;         // multiples of 9.81 m/s^2 downwards
    float drag = 0.0f;                    // 1/s velocity damping
    bool fadeOut = true;                  // alpha falls to 0 over the lifetime
    float endSizeScale = 1.0f;            // size at death relative to the start size

    // Shape: a box of `boxSize` around the object emitting along +Z (rain: point it down),
    // or a cone of `coneAngle` degrees around +Z from a disc of `coneRadius`.
    ParticleShape shape = ParticleShape::Cone;
    glm::vec3 boxSize{1.0f};
    float coneAngle = 25.0f;
    float coneRadius = 0.1f;
    ParticleSpace simulationSpace = ParticleSpace::World;
    ParticleLook look = ParticleLook::Billboard;
    glm::vec2 stretch{1.0f, 1.0f};  // billboard width/height scale (rain streaks: {0.1, 3})

    void Play();
    void Stop(bool clear = false);  // stops emitting; live particles finish unless `clear`
    void Pause() { paused_ = true; }
    void Emit(int count);
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the simulation by `dt` seconds (Update calls it with the frame time).
    void Simulate(float dt);
    // Particle position in world space.
    glm::vec3 WorldPosition(const Particle& p) const;

    static const std::vector<ParticleSystem*>& All();
    ParticleSystem();
    ~ParticleSystem() override;

    void OnEnable() override;
    void Update() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "ParticleSystem"; }

private:
    void SpawnOne();
    float Rand01();

    std::vector<Particle> particles_;
    bool playing_ = false, paused_ = false, awakePlayed_ = false;
    float time_ = 0.0f, emitCarry_ = 0.0f;
    size_t nextBurst_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace rv
