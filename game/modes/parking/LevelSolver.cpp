// The level solver. Cars and obstacles become whole-number rectangles in world cells (the
// placement the scene uses); a state is each car's lower corner along its axis, or gone.
#include "game/modes/parking/LevelSolver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The lot's cells as a grid of who stands where, for one state: a swipe then looks only at the
// cells ahead of the car instead of at every other car.
class Grid {
public:
    static constexpr int16_t kFree = -1, kFixed = -2, kHazard = -3;
    explicit Grid(const Lot& lot) : lot_(lot), cells_(static_cast<size_t>(lot.w * lot.h), kFree) {
        for (const Rect& o : lot.fixed) Fill(o, o.hazard ? kHazard : kFixed);
        base_ = cells_;
    }
    void Load(const std::string& s) {
        cells_ = base_;
        for (size_t i = 0; i < lot_.cars.size(); ++i)
            if (!Lot::Gone(s, i)) Fill(lot_.Placed(s, i), static_cast<int16_t>(i));
    }
    void Clear(const Rect& rc) { Fill(rc, kFree); }
    // As Lot::Drive, from the cells: the nearest slab of cells ahead with anything in it.
    Swipe Drive(const std::string& s, size_t i, int dir, int& to) const {
        const Rect me = lot_.Placed(s, i);
        const int limit = me.alongX ? (dir > 0 ? lot_.w - me.x1 : me.x0) : (dir > 0 ? lot_.h - me.z1 : me.z0);
        for (int gap = 0; gap < limit; ++gap) {
            bool blocked = false, hazard = false;
            if (me.alongX) {
                const int x = dir > 0 ? me.x1 + gap : me.x0 - 1 - gap;
                for (int z = me.z0; z < me.z1; ++z) Look(At(x, z), blocked, hazard);
            } else {
                const int z = dir > 0 ? me.z1 + gap : me.z0 - 1 - gap;
                for (int x = me.x0; x < me.x1; ++x) Look(At(x, z), blocked, hazard);
            }
            if (hazard) return Swipe::Hazard;
            if (blocked) {
                if (gap == 0) return Swipe::Stays;
                to = static_cast<unsigned char>(s[i]) + dir * gap;
                return Swipe::Slides;
            }
        }
        return Swipe::Leaves;
    }

private:
    int16_t At(int x, int z) const { return cells_[static_cast<size_t>(z * lot_.w + x)]; }
    static void Look(int16_t c, bool& blocked, bool& hazard) {
        if (c == kFree) return;
        blocked = true;
        if (c == kHazard) hazard = true;
    }
    void Fill(const Rect& rc, int16_t v) {
        for (int z = std::max(rc.z0, 0); z < std::min(rc.z1, lot_.h); ++z)
            for (int x = std::max(rc.x0, 0); x < std::min(rc.x1, lot_.w); ++x)
                cells_[static_cast<size_t>(z * lot_.w + x)] = v;
    }
    const Lot& lot_;
    std::vector<int16_t> cells_, base_;
};

// Whether exits alone, round after round, clear the lot from state s. No sequence of exits
// gets further (an exit only ever frees the way), so when they do not, at least one slide is
// still to come: a bound the search may add to the cars left.
bool ExitsClear(const Lot& lot, Grid& g, std::string s) {
    g.Load(s);
    const size_t n = lot.cars.size();
    for (bool any = true; any;) {
        any = false;
        for (size_t i = 0; i < n; ++i) {
            if (Lot::Gone(s, i)) continue;
            int to = 0;
            if (g.Drive(s, i, +1, to) == Swipe::Leaves || g.Drive(s, i, -1, to) == Swipe::Leaves) {
                g.Clear(lot.Placed(s, i));
                s[i] = static_cast<char>(kGone);
                any = true;
            }
        }
    }
    return Lot::Empty(s);
}

// The states met so far, each once: the cars' bytes side by side in one buffer, found again
// through an open-addressing table of their indices.
class StateTable {
public:
    explicit StateTable(size_t n) : n_(n), slots_(1024, kNone) {}
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    size_t size() const { return count_; }
    const char* At(uint32_t id) const { return bytes_.data() + static_cast<size_t>(id) * n_; }
    std::string Get(uint32_t id) const { return std::string(At(id), n_); }
    // The state's index, added when new (`added` says so).
    uint32_t Find(const std::string& s, bool& added) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t h = Hash(s.data()) & (slots_.size() - 1);
        while (slots_[h] != kNone) {
            if (std::memcmp(At(slots_[h]), s.data(), n_) == 0) {
                added = false;
                return slots_[h];
            }
            h = (h + 1) & (slots_.size() - 1);
        }
        const auto id = static_cast<uint32_t>(count_++);
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        slots_[h] = id;
        added = true;
        return id;
    }

private:
    size_t Hash(const char* p) const {
        uint64_t h = 1469598103934665603ull;
        for (size_t i = 0; i < n_; ++i) h = (h ^ static_cast<unsigned char>(p[i])) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
    void Grow() {
        std::vector<uint32_t> old(slots_.size() * 2, kNone);
        old.swap(slots_);
        for (uint32_t id : old) {
            if (id == kNone) continue;
            size_t h = Hash(At(id)) & (slots_.size() - 1);
            while (slots_[h] != kNone) h = (h + 1) & (slots_.size() - 1);
            slots_[h] = id;
        }
    }
    size_t n_, count_ = 0;
    std::vector<char> bytes_;
    std::vector<uint32_t> slots_;
};

// Cars that can never leave, whatever is swiped: both ways out of the car's lane are shut for
// good. A way is shut by a fixed obstacle or hazard ahead in the lane (they never move, and the
// car cannot pass them), or by a car ahead in exactly the same lane whose own way on, the same
// direction, is shut: that car can then only leave backwards, through this one, so this one
// has to leave first, the other way. Cars in one lane never pass each other, so what holds at
// the start holds in every state.
bool SomeCarIsStuckForGood(const Lot& lot) {
    const size_t n = lot.cars.size();
    auto sameLane = [](const Rect& a, const Rect& b) {
        return a.alongX == b.alongX &&
               (a.alongX ? a.z0 == b.z0 && a.z1 == b.z1 : a.x0 == b.x0 && a.x1 == b.x1);
    };
    auto crosses = [](const Rect& me, const Rect& o) {
        return me.alongX ? !(o.z1 <= me.z0 || o.z0 >= me.z1) : !(o.x1 <= me.x0 || o.x0 >= me.x1);
    };
    auto ahead = [](const Rect& me, const Rect& o, int dir) {
        return me.alongX ? (dir > 0 ? o.x0 >= me.x1 : o.x1 <= me.x0)
                         : (dir > 0 ? o.z0 >= me.z1 : o.z1 <= me.z0);
    };
    // shut[i][0] for +1, shut[i][1] for -1.
    std::vector<std::array<bool, 2>> shut(n, {false, false});
    for (size_t i = 0; i < n; ++i)
        for (int d = 0; d < 2; ++d)
            for (const Rect& o : lot.fixed)
                if (crosses(lot.cars[i], o) && ahead(lot.cars[i], o, d == 0 ? +1 : -1))
                    shut[i][static_cast<size_t>(d)] = true;
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < n; ++i)
            for (int d = 0; d < 2; ++d) {
                if (shut[i][static_cast<size_t>(d)]) continue;
                for (size_t j = 0; j < n; ++j)
                    if (j != i && shut[j][static_cast<size_t>(d)] && sameLane(lot.cars[i], lot.cars[j]) &&
                        ahead(lot.cars[i], lot.cars[j], d == 0 ? +1 : -1)) {
                        shut[i][static_cast<size_t>(d)] = true;
                        changed = true;
                        break;
                    }
            }
    }
    for (size_t i = 0; i < n; ++i)
        if (shut[i][0] && shut[i][1]) return true;
    return false;
}

// A* over swipes. The bound is the cars left (each leaves once) plus one when exits alone
// cannot clear the lot; it never overestimates and changes by at most one a swipe, so the
// first time the empty lot comes off the queue its swipes are the fewest. Among states of
// one bound the latest found goes first, which drives the search down exits at once.
SolveResult Search(const Lot& lot, const std::string& start, size_t stateLimit, SolveResult r) {
    const size_t n = lot.cars.size();
    if (SomeCarIsStuckForGood(lot)) return r;  // proven: that car never leaves
    Grid grid(lot), probe(lot);
    StateTable table(n);
    struct Node {
        uint32_t parent;
        uint16_t g;
        uint16_t move;  // car * 2 + (dir < 0)
        bool closed;
    };
    std::vector<Node> nodes;
    std::vector<std::vector<uint32_t>> buckets;  // by bound
    auto bound = [&](const std::string& s, int g) {
        int left = 0;
        for (size_t i = 0; i < n; ++i) left += Lot::Gone(s, i) ? 0 : 1;
        return g + left + (left > 0 && !ExitsClear(lot, probe, s) ? 1 : 0);
    };
    auto push = [&](uint32_t id, int f) {
        if (buckets.size() <= static_cast<size_t>(f)) buckets.resize(static_cast<size_t>(f) + 1);
        buckets[static_cast<size_t>(f)].push_back(id);
    };
    bool added = false;
    table.Find(start, added);
    nodes.push_back({StateTable::kNone, 0, 0, false});
    push(0, bound(start, 0));
    size_t f = 0;
    while (true) {
        while (f < buckets.size() && buckets[f].empty()) ++f;
        if (f >= buckets.size()) return r;  // every state seen: the lot cannot be cleared
        const uint32_t id = buckets[f].back();
        buckets[f].pop_back();
        if (nodes[id].closed) continue;
        nodes[id].closed = true;
        ++r.statesSeen;
        const std::string s = table.Get(id);
        const int g = nodes[id].g;
        if (Lot::Empty(s)) {
            r.solved = true;
            r.moves = g;
            for (uint32_t at = id; nodes[at].parent != StateTable::kNone; at = nodes[at].parent)
                r.path.insert(r.path.begin(), {nodes[at].move / 2, nodes[at].move % 2 ? -1 : +1});
            return r;
        }
        if (table.size() > stateLimit) {
            r.gaveUp = true;
            return r;
        }
        grid.Load(s);
        // Pushed last, popped first: the lowest car going its own way is tried first.
        for (size_t k = n; k-- > 0;) {
            const size_t i = k;
            if (Lot::Gone(s, i)) continue;
            for (int dir : {-1, +1}) {
                int to = 0;
                const Swipe sw = grid.Drive(s, i, dir, to);
                if (sw == Swipe::Hazard || sw == Swipe::Stays) continue;
                std::string next = s;
                next[i] = sw == Swipe::Leaves ? static_cast<char>(kGone) : static_cast<char>(to);
                const uint32_t child = table.Find(next, added);
                const auto move = static_cast<uint16_t>(i * 2 + (dir < 0 ? 1 : 0));
                if (added) {
                    nodes.push_back({id, static_cast<uint16_t>(g + 1), move, false});
                } else if (!nodes[child].closed && nodes[child].g > g + 1) {
                    nodes[child].parent = id;
                    nodes[child].g = static_cast<uint16_t>(g + 1);
                    nodes[child].move = move;
                } else {
                    continue;
                }
                push(child, bound(next, g + 1));
            }
        }
    }
}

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
    return Search(lot, start, stateLimit, r);
}

SolveResult LevelSolver::SolveBreadthFirst(const Level& level, size_t stateLimit) {
    SolveResult r;
    const Lot lot(level);
    const size_t n = lot.cars.size();
    const std::string start = lot.Start();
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
