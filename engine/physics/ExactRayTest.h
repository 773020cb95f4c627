// Ray casts against the engine's own shapes (boxes, spheres and compounds of them) solved in
// closed form, in place of Bullet's iterative convex cast. That cast stops at an absolute
// tolerance: against a 10 km ground box (support points 5 km away) float rounding leaves its
// hit up to about half a metre above the surface, or misses the box, and how far off it lands
// depends on how the CPU rounds (Debian's arm64 Bullet fuses multiply-adds, x86-64's does
// not). The slab and sphere tests here are exact to a rounding and compiled with the game's
// own flags, so a ray hits the same point on a phone and a desktop.
#pragma once
#include <btBulletCollisionCommon.h>

namespace rv::detail {

// btCollisionWorld::rayTest with the same broadphase walk, filtering (needsCollision) and
// results (addSingleResult, normals in world space, the compound child as m_triangleIndex);
// shapes other than boxes and spheres still go through Bullet's own test.
void ExactRayTest(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                  btCollisionWorld::RayResultCallback& callback);

}  // namespace rv::detail
