// VR eye pairs: two side-by-side eye cameras that look the same way with the same clear,
// layers and far plane are drawn as one view. Each eye is culled on its own, but the
// material work, the sort and the instance upload are done once for the pair.
#include <GLES3/gl3.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace rv {

bool GlRenderer::SharesView(const Eye& a, const Eye& b) {
    const Camera &ca = *a.cam, &cb = *b.cam;
    if (ca.clearFlags != cb.clearFlags || ca.cullingMask != cb.cullingMask ||
        ca.farClipPlane != cb.farClipPlane)
        return false;
    const bool apart = a.rect.x + a.rect.z <= b.rect.x || b.rect.x + b.rect.z <= a.rect.x ||
                       a.rect.y + a.rect.w <= b.rect.y || b.rect.y + b.rect.w <= a.rect.y;
    // Particles face the first eye; parallel eyes see them the same way.
    const Transform &ta = *ca.transform(), &tb = *cb.transform();
    return apart && glm::dot(ta.forward(), tb.forward()) > 0.99999f && glm::dot(ta.up(), tb.up()) > 0.99999f;
}

void GlRenderer::Collect(const Eye* eyes, int count, RenderStats& stats) {
    const RenderSettings& rs = RenderSettings::Get();
    Frustum frusta[2];
    bool fogCull[2] = {false, false};
    glm::vec3 centre{0.0f};
    for (int e = 0; e < count; ++e) {
        frusta[e] = Frustum::FromMatrix(eyes[e].viewProj);
        // Past the fog's end everything is drawn in the fog colour, which is the sky's horizon
        // colour, so a renderer wholly beyond it is left to the sky: it would cost vertices
        // and pixels and change nothing one can see.
        fogCull[e] = rs.fog && rs.fogEndDistance > 0.0f && rs.fogEndDistance < eyes[e].cam->farClipPlane;
        centre += eyes[e].pos / static_cast<float>(count);
    }
    const float fogCull2 = rs.fogEndDistance * rs.fogEndDistance;
    const int layers = eyes[0].cam->cullingMask;
    // Opaque groups: (mesh, lit, texture, double-sided) -> instances, nearest first, and
    // the groups drawn nearest first too, so the depth test rejects hidden pixels before
    // they are shaded (software GL pays for every shaded pixel). A group goes by its
    // bounds' farthest corner: a roadside or road piece the eye stands over is near at
    // its nearest point but lies under most of what is drawn, so it goes after the
    // cockpit, the cars and the barriers on it. Transparent ones are
    // sorted far to near and drawn one by one. Each eye of a pair is culled on its own, so
    // neither pays vertices for what only the other sees; the material work, the sort and
    // the upload are done once for both.
    using Key = std::tuple<Mesh*, bool, TextureId, bool>;
    std::map<Key, size_t> groupOf;
    groups_.clear();
    blended_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (!r->isVisible() || !(layers & (1 << r->gameObject()->layer()))) continue;
        const glm::mat4& model = r->gameObject()->transform()->localToWorldMatrix();
        const RenderBounds wb = r->mesh->bounds().Transformed(model);
        unsigned seen = 0;
        float near2 = 0.0f, far2 = 0.0f;
        for (int e = 0; e < count; ++e) {
            const glm::vec3 toClosest = glm::clamp(eyes[e].pos, wb.min, wb.max) - eyes[e].pos;
            const float d2 = glm::dot(toClosest, toClosest);
            if ((fogCull[e] && d2 > fogCull2) || !frusta[e].Intersects(wb)) {
                ++stats.culledRenderers;
                continue;
            }
            ++stats.visibleRenderers;
            // The corner of the bounds farthest from the eye.
            const glm::vec3 toFarthest =
                glm::max(glm::abs(wb.min - eyes[e].pos), glm::abs(wb.max - eyes[e].pos));
            const float f2 = glm::dot(toFarthest, toFarthest);
            near2 = seen ? std::min(near2, d2) : d2;
            far2 = seen ? std::min(far2, f2) : f2;
            seen |= 1u << e;
        }
        if (!seen) continue;
        const Material& m = *r->sharedMaterial;
        const Material::Resolved v = m.Resolve(r->HasPropertyBlock() ? &r->propertyBlock() : nullptr);
        Instance inst{model, v.color, v.albedoAdd, glm::vec4(v.grayscale, v.emission, 0, 0)};
        inst.color.a *= r->alphaMultiplier;
        const bool lit = m.kind != ShaderKind::Unlit;
        if (m.kind == ShaderKind::Transparent || inst.color.a < 0.999f) {
            blended_.push_back({glm::distance(centre, wb.center()), r->mesh.get(), m.mainTexture, lit,
                                m.doubleSided, seen, inst});
            continue;
        }
        const Key key{r->mesh.get(), lit, m.mainTexture, m.doubleSided};
        auto [it, fresh] = groupOf.try_emplace(key, groups_.size());
        if (fresh) groups_.push_back({key, far2, {}});
        Group& g = groups_[it->second];
        g.order2 = std::min(g.order2, far2);
        g.list.push_back({near2, seen == 1u ? 0 : (seen == 3u ? 1 : 2), inst});
    }
    std::stable_sort(blended_.begin(), blended_.end(),
                     [](const Blended& a, const Blended& b) { return a.distance > b.distance; });
    std::sort(groups_.begin(), groups_.end(),
              [](const Group& a, const Group& b) { return a.order2 < b.order2; });

    instances_.clear();
    for (Group& g : groups_) {
        std::sort(g.list.begin(), g.list.end(), [](const Sorted& a, const Sorted& b) {
            return a.order != b.order ? a.order < b.order : a.distance2 < b.distance2;
        });
        size_t n[3] = {0, 0, 0};
        for (const Sorted& e : g.list) ++n[e.order];
        const size_t first = instances_.size();
        g.first[0] = first;
        g.count[0] = n[0] + n[1];
        g.first[1] = first + n[0];
        g.count[1] = n[1] + n[2];
        for (const Sorted& e : g.list) instances_.push_back(e.inst);
    }
    blendedFirst_ = instances_.size();
    for (const Blended& b : blended_) instances_.push_back(b.inst);
    if (instances_.empty()) return;
    // Fresh storage each time (the driver orphans the old one), so no draw still queued
    // from a camera before has to finish first.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)),
                 instances_.data(), GL_STREAM_DRAW);
}

}  // namespace rv
