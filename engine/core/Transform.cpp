/*
 * Keeps each placement as a local position, rotation and scale and works out the world placement
 * only when it is asked for. World setters convert their input into the parent's space, store it
 * as local values and end in MarkDirty, which flags the whole subtree. The next world read goes
 * through localToWorldMatrix, which brings the ancestors up to date first, then caches matrix and
 * rotation together. SetParent changes the links on both sides, so a child's parent_ and its
 * parent's children_ have to agree at all times.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <string>

#include "engine/core/GameObject.h"

namespace rv {

// A quaternion product acts from right to left, so the roll about Z comes first, then X, then Y.
// ToEuler undoes exactly this order; change one and the other must follow.
glm::quat Transform::Euler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// The pitch comes from asin and so lies in -90..90 before wrapping. The angles may therefore
// differ from those given to Euler while meaning the same rotation: (100, 0, 0) comes back as (80,
// 180, 180).
glm::vec3 Transform::ToEuler(const glm::quat& qIn) {
    // Inverse of Y*X*Z; angles in 0..360 like the editor shows them.
    glm::quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; element (row 1, col 2) = -sin(x)
    float sx = -m[2][1];
    // Rounding can push the sine slightly past 1, and asin would then return NaN.
    sx = glm::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx), y, z;
    // Close to straight up or down (within about 0.8 degrees) cos(x) nears 0, so both atan2 calls
    // would work on near-zero pairs. Yaw and roll then turn about the same axis, so the other
    // branch gives the whole turn to y and sets z to 0.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        deg[i] = std::fmod(deg[i], 360.0f);
        if (deg[i] < 0) deg[i] += 360.0f;
        // Snaps rounding noise around zero: -0.0001 becomes 359.9999 above and ends as 0 rather
        // than as almost a full turn.
        if (deg[i] > 359.9995f) deg[i] = 0;
    }
    return deg;
}

Transform* Transform::GetChild(int i) const {
    return (i >= 0 && i < childCount()) ? children_[static_cast<size_t>(i)] : nullptr;
}

// Siblings may share a name: for "a/b", if the first "a" has no "b" the search goes on to the next
// "a". Only the levels the path names are looked at, not deeper descendants.
Transform* Transform::Find(const std::string& path) const {
    auto slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->owner_->name() == head) {
            if (slash == std::string::npos) return c;
            if (Transform* t = c->Find(path.substr(slash + 1))) return t;
        }
    }
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A root has no parent list to be found in, so its owner supplies the index.
int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    for (size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i] == this) return static_cast<int>(i);
    return 0;
}

// A transform counts as a child of itself, which is how SetParent also refuses to parent an object
// to itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Erasing keeps the order of the remaining siblings. The cached world values are not flagged here;
// SetParent does that once the new link is in place.
void Transform::DetachFromParent() {
    if (!parent_) return;
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world placement must be read before the links change, because it is computed through the
    // old parent.
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    bool wasRoot = parent_ == nullptr;
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    owner_->OnParentChanged(wasRoot);
    if (worldPositionStays) {
        glm::quat pr = parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
        glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1);
        // World rotation is parent times local, so local is the parent's inverse times world.
        localRotation_ = glm::inverse(pr) * wr;
        // The floor of 1e-6 avoids dividing by a zero parent scale, and the 1e-12 makes the sign
        // of 0 count as positive. World scale 3 under parent scale -2 gives 3 / 2 * -1 = -1.5, and
        // -1.5 * -2 is 3 again.
        localScale_ = ws / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps + glm::vec3(1e-12f));
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
    }
    // Needed even when the local values were kept, since a new parent alone changes the world
    // placement.
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }
void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // mat4_cast gives a pure rotation only for a unit quaternion; any other length would leak
    // scale into the matrix.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalEulerAngles(const glm::vec3& d) { SetLocalRotation(Euler(d)); }

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        if (parent_) {
            world_ = parent_->localToWorldMatrix() * local;
            // Composed from quaternions rather than taken out of the matrix, so scale in the chain
            // does not disturb it.
            worldRotation_ = parent_->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }
glm::quat Transform::rotation() const {
    // Called for its side effect: it refreshes worldRotation_ when the cache is stale.
    localToWorldMatrix();
    return worldRotation_;
}
glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }
// Multiplies the scales axis by axis and ignores rotation, so under a rotated child of an unevenly
// scaled parent it is only an approximation.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
    return s;
}
void Transform::SetPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}
void Transform::SetRotation(const glm::quat& q) {
    // With a parent turned 90 degrees about Y, a world yaw of 120 is stored as a local yaw of 30.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    MarkDirty();
}
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(Euler(d)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
}
// Applies rotation only, so the length of `d` is kept, whereas TransformPoint also scales and
// moves.
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}
void Transform::Rotate(const glm::vec3& e, bool worldSpace) {
    glm::quat q = Euler(e);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace) SetRotation(q * rotation());
    else SetLocalRotation(localRotation_ * q);
}
void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // When the view runs almost along `up`, their cross product is nearly zero and has no usable
    // direction; +Z stands in as the up hint.
    glm::vec3 u = glm::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f ? glm::vec3(0, 0, 1) : up;
    // Basis with +Z along dir, +Y close to up, +X = up x forward (left-handed right).
    glm::vec3 right = glm::normalize(glm::cross(u, dir));
    glm::vec3 realUp = glm::cross(dir, right);
    glm::mat3 m(right, realUp, dir);
    SetRotation(glm::quat_cast(m));
}

void Transform::MarkDirty() {
    ++version_;
    dirty_ = true;
    // Children are visited even if already dirty: stopping there would leave their version_
    // unchanged and hide this move from caches that compare it.
    for (Transform* c : children_) c->MarkDirty();
}

}  // namespace rv
