// Turns each step's touching collider pairs into Enter/Stay/Exit reports and hands them to
// the components of both sides. Pairs are keyed by collider creation numbers, so reports come
// in the same order on every run with the same inputs.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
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
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Handle<Collider> a, b;  // a has the lower creation number
        Handle<Rigidbody> rbA, rbB;
        bool trigger = false;
        glm::vec3 point{0}, normal{0};  // normal points from b towards a
        glm::vec3 relativeVelocity{0};  // velocity of b minus a at the point (m/s)
        float depth = 0;
    };
    struct Report {
        Phase phase;
        Pair pair;
        bool toA = true, toB = true;
    };
    using Key = std::pair<uint64_t, uint64_t>;

    static void DeliverSide(const Report& r, bool sideA);

    std::map<Key, Pair> pairs_;
    std::vector<Report> reports_;
    std::vector<Report> removedExits_;
};

}  // namespace rv::detail
