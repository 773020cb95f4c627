// The level solver. Cars and obstacles become whole-number rectangles in world cells (the
// placement the scene uses); a state is each car's lower corner along its axis, or gone.
#include "game/modes/parking/LevelSolver.h"

#include <cmath>
#include <deque>
#include <unordered_map>
#include <vector>

#include "game/modes/parking/Placement.h"

namespace game {

namespace {

struct Rect {
    int x0, z0, x1, z1;  // world cells, half-open
    bool alongX = false;
    bool hazard = false;
};

Rect RectOf(const ParkingElement& e, glm::ivec2 at, int angle, int h) {
    const Placement p = Placement::Of(e.fieldElement.size, at, angle, h);
    return {static_cast<int>(std::lround(p.position.x - p.half.x)),
            static_cast<int>(std::lround(p.position.z - p.half.y)),
            static_cast<int>(std::lround(p.position.x + p.half.x)),
            static_cast<int>(std::lround(p.position.z + p.half.y)),
            Placement::AlongX(angle),
            false};
}

constexpr unsigned char kGone = 255;

// What one swipe does to a car.
enum class Swipe { Leaves, Slides, Stays, Hazard };

// The lot of a level: its cars' rectangles at the start and the fixed obstacles.
struct Lot {
    int w = 0, h = 0;
    std::vector<Rect> cars, fixed;

    explicit Lot(const Level& level) : w(level.size.x), h(level.size.y) {
        for (const auto& c : level.movableObjects) cars.push_back(RectOf(c.element, c.position, c.angle, h));
        for (const auto& o : level.obstacles) {
            Rect rc = RectOf(o.element, o.position, o.angle, h);
            rc.hazard = LevelSolver::IsHazard(o.element.shopIndex);
            fixed.push_back(rc);
        }
    }
    std::string Start() const {
        std::string s(cars.size(), '\0');
        for (size_t i = 0; i < cars.size(); ++i)
            s[i] = static_cast<char>(cars[i].alongX ? cars[i].x0 : cars[i].z0);
        return s;
    }
    static bool Gone(const std::string& s, size_t i) { return static_cast<unsigned char>(s[i]) == kGone; }
    static bool Empty(const std::string& s) {
        for (size_t i = 0; i < s.size(); ++i)
            if (!Gone(s, i)) return false;
        return true;
    }
    Rect Placed(const std::string& s, size_t i) const {
        Rect rc = cars[i];
        const int v = static_cast<unsigned char>(s[i]);
        if (rc.alongX) {
            rc.x1 = v + (rc.x1 - rc.x0);
            rc.x0 = v;
        } else {
            rc.z1 = v + (rc.z1 - rc.z0);
            rc.z0 = v;
        }
        return rc;
    }
    // Car i swiped along dir (+1/-1) in state s; `to` gets its new lower corner on a slide.
    Swipe Drive(const std::string& s, size_t i, int dir, int& to) const {
        const Rect me = Placed(s, i);
        // Free distance to the nearest blocker ahead, and whether it is a hazard.
        int limit = me.alongX ? (dir > 0 ? w - me.x1 : me.x0) : (dir > 0 ? h - me.z1 : me.z0);
        bool blocked = false, hazard = false;
        auto consider = [&](const Rect& o, bool isHazard) {
            int gap;
            if (me.alongX) {
                if (o.z1 <= me.z0 || o.z0 >= me.z1) return;
                gap = dir > 0 ? o.x0 - me.x1 : me.x0 - o.x1;
            } else {
                if (o.x1 <= me.x0 || o.x0 >= me.x1) return;
                gap = dir > 0 ? o.z0 - me.z1 : me.z0 - o.z1;
            }
            if (gap < 0) return;  // behind
            if (gap < limit || (gap == limit && !blocked)) {
                limit = gap;
                blocked = true;
                hazard = isHazard;
            } else if (gap == limit && isHazard) {
                hazard = true;
            }
        };
        for (size_t j = 0; j < cars.size(); ++j)
            if (j != i && !Gone(s, j)) consider(Placed(s, j), false);
        for (const Rect& o : fixed) consider(o, o.hazard);
        if (hazard) return Swipe::Hazard;
        if (!blocked) return Swipe::Leaves;
        if (limit == 0) return Swipe::Stays;  // the car only bumps where it stands
        to = static_cast<unsigned char>(s[i]) + dir * limit;
        return Swipe::Slides;
    }
};

}  // namespace

bool LevelSolver::IsHazard(int obstacleShopIndex) { return obstacleShopIndex == 1 || obstacleShopIndex == 2; }

SolveResult LevelSolver::Solve(const Level& level, size_t stateLimit) {
    SolveResult r;
    const Lot lot(level);
    const size_t n = lot.cars.size();
    if (n == 0) {  // an empty lot is already clear
        r.solved = true;
        r.moves = 0;
        return r;
    }
    const std::string start = lot.Start();
    // Every car has to leave at least once, so when cars can leave one after another with
    // nothing but exits, that order is a shortest solution and no search is needed. The cars
    // go round by round (all that are free, then all that those freed), as a player would.
    {
        std::string s = start;
        std::vector<std::pair<int, int>> round;
        do {
            round.clear();
            ++r.statesSeen;
            for (size_t i = 0; i < n; ++i) {
                if (Lot::Gone(s, i)) continue;
                int to = 0;
                for (int dir : {+1, -1})
                    if (lot.Drive(s, i, dir, to) == Swipe::Leaves) {
                        round.push_back({static_cast<int>(i), dir});
                        break;
                    }
            }
            for (const auto& step : round) s[static_cast<size_t>(step.first)] = static_cast<char>(kGone);
            r.path.insert(r.path.end(), round.begin(), round.end());
        } while (!round.empty() && !Lot::Empty(s));
        if (Lot::Empty(s)) {
            r.solved = true;
            r.moves = static_cast<int>(n);
            return r;
        }
        r.path.clear();
        r.statesSeen = 0;
    }
    if (n > kMaxSearchCars) {
        r.tooLarge = true;
        return r;
    }
    std::unordered_map<std::string, int> depth;
    struct Step {
        std::string from;
        int car, dir;
    };
    std::unordered_map<std::string, Step> parent;
    std::deque<std::string> queue;
    depth[start] = 0;
    queue.push_back(start);
    while (!queue.empty()) {
        std::string s = std::move(queue.front());
        queue.pop_front();
        const int d = depth[s];
        ++r.statesSeen;
        if (Lot::Empty(s)) {
            r.solved = true;
            r.moves = d;
            for (std::string at = s; at != start;) {
                const Step& st = parent.at(at);
                r.path.insert(r.path.begin(), {st.car, st.dir});
                at = st.from;
            }
            return r;
        }
        if (depth.size() > stateLimit) {
            r.gaveUp = true;
            return r;
        }
        for (size_t i = 0; i < n; ++i) {
            if (Lot::Gone(s, i)) continue;
            for (int dir : {+1, -1}) {
                int to = 0;
                const Swipe sw = lot.Drive(s, i, dir, to);
                if (sw == Swipe::Hazard || sw == Swipe::Stays) continue;
                std::string next = s;
                next[i] = sw == Swipe::Leaves ? static_cast<char>(kGone) : static_cast<char>(to);
                if (depth.emplace(next, d + 1).second) {
                    parent[next] = {s, static_cast<int>(i), dir};
                    queue.push_back(std::move(next));
                }
            }
        }
    }
    return r;
}

Difficulty LevelSolver::Rate(const Level& level, size_t stateLimit) {
    Difficulty r;
    const Lot lot(level);
    const size_t n = lot.cars.size();
    r.cars = static_cast<int>(n);
    if (n == 0) {
        r.rated = true;
        return r;
    }
    const std::string start = lot.Start();
    // Cars free to leave in state s.
    auto freeCars = [&](const std::string& s) {
        std::vector<size_t> out;
        for (size_t i = 0; i < n; ++i) {
            if (Lot::Gone(s, i)) continue;
            int to = 0;
            if (lot.Drive(s, i, +1, to) == Swipe::Leaves || lot.Drive(s, i, -1, to) == Swipe::Leaves)
                out.push_back(i);
        }
        return out;
    };
    r.blockedAtStart = static_cast<int>(n - freeCars(start).size());
    // Breadth-first over rounds: leaving cars never block anyone, so letting every free car
    // go at once is the quickest round; slides are only needed when no car can leave.
    std::unordered_map<std::string, int> rounds{{start, 0}};
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        std::string s = std::move(queue.front());
        queue.pop_front();
        const int d = rounds[s];
        ++r.statesSeen;
        if (Lot::Empty(s)) {
            r.rated = true;
            r.chainDepth = d;
            return r;
        }
        if (rounds.size() > stateLimit) {
            r.gaveUp = true;
            return r;
        }
        auto push = [&](std::string next) {
            if (rounds.emplace(next, d + 1).second) queue.push_back(std::move(next));
        };
        const std::vector<size_t> leaving = freeCars(s);
        if (!leaving.empty()) {
            std::string next = s;
            for (size_t i : leaving) next[i] = static_cast<char>(kGone);
            push(std::move(next));
            continue;
        }
        // Rounds of exits alone cost one state each; slides branch out, which only a lot
        // small enough for the search may do.
        if (n > kMaxSearchCars) {
            r.tooLarge = true;
            return r;
        }
        for (size_t i = 0; i < n; ++i) {
            if (Lot::Gone(s, i)) continue;
            for (int dir : {+1, -1}) {
                int to = 0;
                if (lot.Drive(s, i, dir, to) != Swipe::Slides) continue;
                std::string next = s;
                next[i] = static_cast<char>(to);
                push(std::move(next));
            }
        }
    }
    return r;
}

std::vector<int> LevelSolver::ExitOrder(const Level& level, int* rounds) {
    const Lot lot(level);
    const size_t n = lot.cars.size();
    std::string s = lot.Start();
    std::vector<int> order;
    if (rounds) *rounds = 0;
    for (;; rounds && ++*rounds) {
        std::vector<size_t> round;
        for (size_t i = 0; i < n; ++i) {
            if (Lot::Gone(s, i)) continue;
            int to = 0;
            if (lot.Drive(s, i, +1, to) == Swipe::Leaves || lot.Drive(s, i, -1, to) == Swipe::Leaves)
                round.push_back(i);
        }
        if (round.empty()) return order;
        for (size_t i : round) {
            s[i] = static_cast<char>(kGone);
            order.push_back(static_cast<int>(i));
        }
    }
}

std::string LevelSolver::Verdict(const SolveResult& r, size_t cars) {
    if (r.solved) return std::to_string(r.moves) + " moves";
    if (r.tooLarge)
        return "not checked: too large (" + std::to_string(cars) + " cars, the search takes at most " +
               std::to_string(kMaxSearchCars) + ")";
    if (r.gaveUp) return "gave up after " + std::to_string(r.statesSeen) + " states";
    return "NOT SOLVABLE";
}

}  // namespace game
