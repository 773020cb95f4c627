// Particles: every live particle of the systems a camera sees is built on the CPU into one
// stream buffer (camera-facing quads or small cubes) and drawn blended in one call.
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace rv {

// Expands particles into unindexed world-space triangles of ten floats per vertex, so billboards
// and cubes share one vertex layout. BuildParticles fills particleVerts_ and uploads it;
// DrawParticleVerts takes its vertex count from that same vector, so it has to run after the build
// with the vector unchanged in between. The vector outlives the draw, so one build can be drawn
// more than once. The value returned counts particles, not vertices.
int GlRenderer::BuildParticles(Camera& cam) {
    int made = 0;
    particleVerts_.clear();
    const glm::vec3 right = cam.transform()->right(), up = cam.transform()->up();
    auto vert = [&](const glm::vec3& p, const glm::vec3& n, const glm::vec4& c) {
        particleVerts_.insert(particleVerts_.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    };
    auto quad = [&](const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                    const glm::vec3& n, const glm::vec4& col) {
        vert(a, n, col), vert(b, n, col), vert(c, n, col);
        vert(a, n, col), vert(c, n, col), vert(d, n, col);
    };
    for (ParticleSystem* ps : ParticleSystem::All()) {
        if (!ps->isActiveAndEnabled() || !(cam.cullingMask & (1 << ps->gameObject()->layer()))) continue;
        for (const auto& p : ps->particles()) {
            // Age as a fraction of life drives both size and fade. A lifetime of zero or less
            // counts as fully aged, which also avoids the division. With size 2, endSizeScale 0.5
            // and half the life gone, the size is 2 * (1 - 0.5 * 0.5) = 1.5.
            const float t = p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
            const float size = p.size * (1.0f + (ps->endSizeScale - 1.0f) * t);
            glm::vec4 col = p.color;
            if (ps->fadeOut) col.a *= 1.0f - t;
            const glm::vec3 c = ps->WorldPosition(p);
            if (ps->look == ParticleLook::Billboard) {
                const glm::vec3 r = right * (size * 0.5f * ps->stretch.x),
                                u = up * (size * 0.5f * ps->stretch.y);
                // The zero normal makes the particle shader skip lighting; the cube faces below
                // carry real normals and are lit.
                quad(c - r - u, c - r + u, c + r + u, c + r - u, glm::vec3(0.0f), col);
            } else {
                const float h = size * 0.5f;
                const glm::vec3 X{h, 0, 0}, Y{0, h, 0}, Z{0, 0, h};
                quad(c - X - Y - Z, c - X + Y - Z, c + X + Y - Z, c + X - Y - Z, {0, 0, -1}, col);
                quad(c + X - Y + Z, c + X + Y + Z, c - X + Y + Z, c - X - Y + Z, {0, 0, 1}, col);
                quad(c - X - Y + Z, c - X + Y + Z, c - X + Y - Z, c - X - Y - Z, {-1, 0, 0}, col);
                quad(c + X - Y - Z, c + X + Y - Z, c + X + Y + Z, c + X - Y + Z, {1, 0, 0}, col);
                quad(c - X + Y - Z, c - X + Y + Z, c + X + Y + Z, c + X + Y - Z, {0, 1, 0}, col);
                quad(c - X - Y + Z, c - X - Y - Z, c + X - Y - Z, c + X - Y + Z, {0, -1, 0}, col);
            }
            ++made;
        }
    }
    if (particleVerts_.empty()) return 0;
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(particleVerts_.size() * sizeof(float)),
                 particleVerts_.data(), GL_STREAM_DRAW);
    return made;
}

void GlRenderer::DrawParticleVerts() {
    if (!Ready(particle_)) return;
    particle_.Use();
    glBindVertexArray(particleVao_);
    glEnable(GL_DEPTH_TEST);
    // Particles are tested against the scene's depth but write none, so a see-through one does not
    // cut out another behind it that is drawn later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    Blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Ten floats per vertex, as vert appends them: a billboard's 60 floats give 6 vertices, a
    // cube's 360 give 36.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleVerts_.size() / 10));
    NoBlend();
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace rv
