// The level solver. Cars and obstacles become whole-number rectangles in world cells (the
// placement the scene uses); a state is each car's lower corner along its axis, or gone.
#include "game/modes/parking/LevelSolver.h"

#include <cmath>
#include <deque>
#include <unordered_map>
#include <vector>

#include "game/modes/parking/Placement.h"

namespace {

struct Rect {
    int x0, z0, x1, z1;  // world cells, half-open
    bool alongX = false;
    bool hazard = false;
};

Rect RectOf(const ParkingElement& e, glm::ivec2 at, int angle, int h) {
    const Placement p = Placement::Of(e.fieldElement.size, at, angle, h);
    return {static_cast<int>(std::lround(p.position.x - p.half.x)), static_cast<int>(std::lround(p.position.z - p.half.y)),
            static_cast<int>(std::lround(p.position.x + p.half.x)), static_cast<int>(std::lround(p.position.z + p.half.y)),
            Placement::AlongX(angle), false};
}

constexpr unsigned char kGone = 255;

}  // namespace

bool LevelSolver::IsHazard(int obstacleShopIndex) { return obstacleShopIndex == 1 || obstacleShopIndex == 2; }

SolveResult LevelSolver::Solve(const Level& level, size_t stateLimit) {
    SolveResult r;
    const int w = level.size.x, h = level.size.y;
    std::vector<Rect> cars, fixed;
    for (const auto& c : level.movableObjects) cars.push_back(RectOf(c.element, c.position, c.angle, h));
    for (const auto& o : level.obstacles) {
        Rect rc = RectOf(o.element, o.position, o.angle, h);
        rc.hazard = IsHazard(o.element.shopIndex);
        fixed.push_back(rc);
    }
    const size_t n = cars.size();
    if (n == 0 || n > 60) return r;
    // A state: per car the lower corner along its axis (x0 or z0), or kGone.
    std::string start(n, '\0');
    for (size_t i = 0; i < n; ++i) start[i] = static_cast<char>(cars[i].alongX ? cars[i].x0 : cars[i].z0);
    std::unordered_map<std::string, int> depth;
    struct Step {
        std::string from;
        int car, dir;
    };
    std::unordered_map<std::string, Step> parent;
    std::deque<std::string> queue;
    depth[start] = 0;
    queue.push_back(start);
    auto placed = [&](const std::string& s, size_t i) {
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
    };
    while (!queue.empty()) {
        std::string s = std::move(queue.front());
        queue.pop_front();
        const int d = depth[s];
        ++r.statesSeen;
        bool empty = true;
        for (char c : s) empty = empty && static_cast<unsigned char>(c) == kGone;
        if (empty) {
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
        std::vector<Rect> now(n);
        for (size_t i = 0; i < n; ++i)
            if (static_cast<unsigned char>(s[i]) != kGone) now[i] = placed(s, i);
        for (size_t i = 0; i < n; ++i) {
            if (static_cast<unsigned char>(s[i]) == kGone) continue;
            const Rect me = now[i];
            for (int dir : {+1, -1}) {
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
                for (size_t j = 0; j < n; ++j)
                    if (j != i && static_cast<unsigned char>(s[j]) != kGone) consider(now[j], false);
                for (const Rect& o : fixed) consider(o, o.hazard);
                if (hazard) continue;
                std::string next = s;
                if (!blocked) {
                    next[i] = static_cast<char>(kGone);
                } else {
                    if (limit == 0) continue;  // the car only bumps where it stands
                    next[i] = static_cast<char>(static_cast<unsigned char>(s[i]) + dir * limit);
                }
                if (depth.emplace(next, d + 1).second) {
                    parent[next] = {s, static_cast<int>(i), dir};
                    queue.push_back(std::move(next));
                }
            }
        }
    }
    return r;
}
