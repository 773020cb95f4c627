// One car's handling, as a designer sets it in assets/vehicles/cars.json. Defaults make a
// plain, sane family car; the loader checks every value against the ranges given here.
#pragma once
#include <cstdint>
#include <string>

namespace rv::vehicle {

enum class DriveWheels : int { Rear = 0, Front = 1, All = 2 };

struct CarTuning {
    std::string name = "Default";
    float massKg = 1200.0f;             // 300..10000
    float topSpeedKmh = 180.0f;         // 20..400, without boost
    float engineForceN = 7000.0f;       // total drive force at full throttle, 100..100000
    float brakeForceN = 12000.0f;       // total brake force at full brake, 0..200000
    float grip = 1.6f;                  // tyre friction (slip limit), 0.1..10
    float handbrakeRearGrip = 0.3f;     // share of rear grip left under the handbrake, 0..1
    float boostForceN = 5000.0f;        // extra drive while boosting, 0..100000
    float boostTopSpeedKmh = 40.0f;     // top speed added while boosting, 0..200
    float boostSeconds = 3.0f;          // a full charge lasts this long, 0.1..60
    float boostRechargeSeconds = 8.0f;  // empty to full when not boosting, 0.1..600
    float maxSteerAngle = 35.0f;        // degrees of wheel lock at rest, 1..70
    float highSpeedSteerAngle = 8.0f;   // degrees of wheel lock at top speed, 0.5..70
    float dragCoefficient = 0.35f;      // air drag: F = k * v^2 / 2 (N, v in m/s), 0..10
    float suspensionStiffness = 30.0f;  // spring rate per wheel per kg of car, 1..200
    float suspensionRestLength = 0.3f;  // metres, 0.05..1
    float wheelRadius = 0.34f;          // metres, 0.1..1.5
    float wheelBase = 2.6f;             // front to rear axle, metres, 1..8
    float trackWidth = 1.6f;            // left to right wheel, metres, 0.8..3
    float bodyLength = 4.2f;            // metres, 1.5..15
    float bodyWidth = 1.8f;             // metres, 0.8..4
    float bodyHeight = 1.3f;            // metres, 0.5..5
    float centreOfMassHeight = -0.25f;  // below the body centre (negative), metres, -2..2
    DriveWheels drive = DriveWheels::Rear;
    uint32_t color = 0xD0342C;  // body colour, 0xRRGGBB
    std::string body;           // the game's name for the car's model ("hatch", ...); empty: none named
};

}  // namespace rv::vehicle
