// A short shake of the cameras on an impact: a kick of some strength (1 for a fatal crash,
// a third of that for a hit) that dies away over a fraction of a second, as a small offset
// and roll made from a few sine waves (no random draws, so a run's random sequence is
// untouched). Every camera that wants it samples the same shake at the same real time, so
// the chase and cockpit cameras agree; each scales it to its own taste (a VR view not at all).
#pragma once
#include <glm/glm.hpp>

namespace rv::vehicle {

class CameraShake {
public:
    struct Sample {
        glm::vec3 offset{0.0f};  // metres, in the camera's own axes
        float rollDegrees = 0.0f;
        float pitchDegrees = 0.0f;
    };

    // Seconds a kick of `strength` (0..1) takes to die away.
    static float Duration(float strength);
    // Starts a shake now (real time); a weaker kick during a stronger shake changes nothing.
    static void Kick(float strength);
    static void KickAt(double now, float strength);
    // How strong the shake is at `now`, 0..1: the kick's strength falling to 0 over its duration.
    static float Amplitude(double now);
    // The shake at `now` for a camera that shakes `metres` and `degrees` at full strength.
    static Sample At(double now, float metres, float degrees);
    static Sample Now(float metres, float degrees);
    static void Reset();
};

}  // namespace rv::vehicle
