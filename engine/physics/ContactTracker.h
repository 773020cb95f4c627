// Turns each step's touching collider pairs into Enter/Stay/Exit reports and hands them to
// the components of both sides. Pairs are keyed by collider creation numbers, so reports come
// in the same order on every run with the same inputs.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

class btDispatcher;

namespace rv {
class Collider;
class Rigidbody;
}  // namespace rv

namespace rv::detail {

class ContactTracker {
public:
    // Gathers the pairs touching after a step (reading the dispatcher's contact manifolds).
    void Collect(btDispatcher& dispatcher);
    // Delivers the reports gathered by Collect, and the exits of removed colliders first.
    void Deliver();
    // A collider left the world: its pairs end with an Exit to the other side on the next delivery.
    void Forget(const Collider* c);
    void Clear();
    size_t PairCount() const { return pairs_.size(); }

    // Contacts further apart than this do not count as touching (world units).
    static constexpr float kContactOffset = 0.01f;

private:
    using Key = std::pair<uint64_t, uint64_t>;
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Key key;
        Handle<Collider> a, b;  // a has the lower creation number
        Handle<Rigidbody> rbA, rbB;
        bool trigger = false;
        glm::vec3 point{0}, normal{0};  // normal points from b towards a
        glm::vec3 relativeVelocity{0};  // velocity of b minus a at the point (m/s)
    };
    // One step's touch, before it is matched against the known pairs.
    struct Touch {
        Key key;
        Collider *a, *b;
        Rigidbody *rbA, *rbB;
        bool trigger;
        float depth;
        glm::vec3 point, normal, relativeVelocity;
    };
    struct Report {
        Phase phase;
        Pair pair;
        bool toA = true, toB = true;
    };

    static void DeliverSide(const Report& r, bool sideA);
    static void Update(Pair& p, const Touch& t);

    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> nextPairs_;
    std::vector<Touch> touches_;
    std::vector<Report> reports_;
    std::vector<Report> removedExits_;
};

}  // namespace rv::detail
