// The sky: its shader (dome, sun disc, clouds) runs once into a buffer whenever the look
// changes (transform feedback), and each camera, or each eye of a pair, draws that buffer with
// a plain shader. The sun and the clouds go nearer than the dome by a polygon offset, so the
// dome is not shaded under the sun's disc.
#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace rv {
namespace {
// Vertex counts of the sky shader's parts (kSkyVertex): the dome (32 segments, 13 bands),
// the sun disc with its glow, and one cloud of four puffs; the buffer holds the most clouds.
constexpr GLsizei kSkyDomeVerts = 32 * 13 * 6, kSkyDiscVerts = 12 * 9, kSkyCloudVerts = 4 * kSkyDiscVerts;
constexpr int kSkyMaxClouds = 32;
constexpr GLsizei kSkyVerts = kSkyDomeVerts + kSkyDiscVerts + kSkyMaxClouds * kSkyCloudVerts;
constexpr GLsizei kSkyVertexBytes = 7 * sizeof(float);  // colour (rgba), direction (xyz)
}  // namespace

void GlRenderer::InitSky() {
    glGenVertexArrays(1, &skyVao_);
    glGenBuffers(1, &skyVbo_);
    glBindVertexArray(skyVao_);
    glBindBuffer(GL_ARRAY_BUFFER, skyVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kSkyVerts) * kSkyVertexBytes, nullptr,
                 GL_DYNAMIC_COPY);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, kSkyVertexBytes, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kSkyVertexBytes,
                          reinterpret_cast<void*>(4 * sizeof(float)));
}

void GlRenderer::CaptureSky() {
    const RenderSettings& rs = RenderSettings::Get();
    glm::vec3 toSun =
        glm::length(rs.sunDirection) > 1e-6f ? -glm::normalize(rs.sunDirection) : glm::vec3(0, 1, 0);
    if (Light* l = Light::Main()) toSun = -glm::normalize(l->direction());
    const glm::vec3 sunColor = rs.sunColor * std::min(rs.sunIntensity, 1.0f);
    const SkyKey key{rs.skyTop.r,     rs.skyTop.g,     rs.skyTop.b,     rs.skyHorizon.r, rs.skyHorizon.g,
                     rs.skyHorizon.b, rs.skyBottom.r,  rs.skyBottom.g,  rs.skyBottom.b,  toSun.x,
                     toSun.y,         toSun.z,         sunColor.r,      sunColor.g,      sunColor.b,
                     rs.sunSize,      rs.cloudColor.r, rs.cloudColor.g, rs.cloudColor.b, rs.cloudSeed};
    if (skyCaptured_ && key == skyKey_) return;
    sky_.Use();
    glUniform3fv(sky_.Uniform("u_top"), 1, &rs.skyTop[0]);
    glUniform3fv(sky_.Uniform("u_horizon"), 1, &rs.skyHorizon[0]);
    glUniform3fv(sky_.Uniform("u_bottom"), 1, &rs.skyBottom[0]);
    glUniform3fv(sky_.Uniform("u_sunDir"), 1, &toSun[0]);
    glUniform3fv(sky_.Uniform("u_sunColor"), 1, &sunColor[0]);
    glUniform1f(sky_.Uniform("u_sunSize"), rs.sunSize);
    glUniform3fv(sky_.Uniform("u_cloudColor"), 1, &rs.cloudColor[0]);
    glUniform1f(sky_.Uniform("u_cloudSeed"), rs.cloudSeed);
    glBindVertexArray(emptyVao_);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, skyVbo_);
    glEnable(GL_RASTERIZER_DISCARD);
    glBeginTransformFeedback(GL_TRIANGLES);
    glDrawArrays(GL_TRIANGLES, 0, kSkyVerts);
    glEndTransformFeedback();
    glDisable(GL_RASTERIZER_DISCARD);
    glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
    skyKey_ = key;
    skyCaptured_ = true;
}

void GlRenderer::DrawSky(const glm::mat4& viewProj, bool refresh) {
    const RenderSettings& rs = RenderSettings::Get();
    if (!Ready(sky_) || !Ready(skyDraw_)) return;
    // The second eye of a pair draws what the first one's frame captured.
    if (refresh) CaptureSky();
    skyDraw_.Use();
    glUniformMatrix4fv(skyDraw_.Uniform("u_skyViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    NoBlend();
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    // The sun's disc covers a good share of the screen when one looks towards it: it goes
    // first and writes its depth a few steps nearer than the dome's, so the dome is not
    // shaded under it. The picture is the same as the disc drawn over the dome.
    if (rs.sunSize > 0.0f) {
        glDepthMask(GL_TRUE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(0.0f, -4.0f);
        glDrawArrays(GL_TRIANGLES, kSkyDomeVerts, kSkyDiscVerts);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_FALSE);
    }
    glDrawArrays(GL_TRIANGLES, 0, kSkyDomeVerts);
    const int clouds = static_cast<int>(std::clamp(rs.cloudCover, 0.0f, 1.0f) * kSkyMaxClouds + 0.5f);
    if (clouds > 0) {
        // Soft puffs: their rims fade out, so they blend over the dome and each other.
        Blend(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        // Nearer still than the sun's disc, so they pass over it as over the dome.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(0.0f, -8.0f);
        glDrawArrays(GL_TRIANGLES, kSkyDomeVerts + kSkyDiscVerts, clouds * kSkyCloudVerts);
        glDisable(GL_POLYGON_OFFSET_FILL);
        NoBlend();
    }
    glDepthMask(GL_TRUE);
}

}  // namespace rv
