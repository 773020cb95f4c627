// A small software renderer for content previews: orthographic, z-buffered, lit with a
// sun and sky ambient, 2x2 supersampled. Used by the preview tests that write the sheets
// in docs/content/.
#pragma once
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/MeshData.h"

namespace rvtest {

// Projects indexed triangles into colour and depth buffers at twice the output size on both axes,
// then averages them down. SetView has to come before the Draw calls it should affect, and Resolve
// reads whatever has been drawn so far. Nothing clears the buffers after construction, so one
// instance builds up one picture: changing the view keeps earlier triangles, and later ones are
// still depth-tested against them.
class PreviewRenderer {
public:
    PreviewRenderer(int width, int height, glm::vec4 background)
        : w(width * 2),
          h(height * 2),
          outW(width),
          outH(height),
          color(static_cast<size_t>(w) * h, background),
          depth(static_cast<size_t>(w) * h, 1e30f) {}

    // View: yaw and pitch in degrees looking at `target`; `scale` pixels per metre (output).
    void SetView(const glm::vec3& target, float yawDeg, float pitchDeg, float pixelsPerMetre,
                 glm::vec2 centre) {
        const glm::mat4 ry = glm::rotate(glm::mat4(1.0f), glm::radians(-yawDeg), {0, 1, 0});
        const glm::mat4 rx = glm::rotate(glm::mat4(1.0f), glm::radians(-pitchDeg), {1, 0, 0});
        // The target moves to the origin before yaw and then pitch are applied, so it lands on
        // `centre` whatever the angles.
        view = rx * ry * glm::translate(glm::mat4(1.0f), -target);
        ppm = pixelsPerMetre * 2.0f;
        origin = centre * 2.0f;
    }

    void Draw(const rv::MeshData& m, const glm::mat4& model = glm::mat4(1.0f),
              glm::vec4 tint = glm::vec4(1.0f)) {
        const glm::mat4 mv = view * model;
        // The inverse transpose keeps normals perpendicular under uneven scaling. It is taken from
        // the model alone, so the lighting does not turn with the camera.
        const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(model)));
        const glm::vec3 sun = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.35f));
        for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
            glm::vec3 p[3];
            for (int k = 0; k < 3; ++k) {
                const glm::vec4 v = mv * glm::vec4(m.positions[m.indices[t + k]], 1.0f);
                p[k] = {origin.x + v.x * ppm, origin.y - v.y * ppm, v.z};
            }
            // Back faces: in screen space (y down) a front face is clockwise.
            const float area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
            // Dropping zero area here also keeps Raster from dividing by zero.
            if (area <= 0.0f) continue;
            const uint32_t i0 = m.indices[t];
            // Shading is flat: the first vertex's normal and colour stand for the whole triangle.
            const glm::vec3 n = glm::normalize(nm * m.normals[i0]);
            glm::vec4 c = (m.colors.empty() ? glm::vec4(1.0f) : m.colors[i0]) * tint;
            // A face pointing straight up gets 0.38 + 0.1 + 0.75 * 0.814, about 1.09; one pointing
            // straight down gets 0.28. Values above 1 stay in the buffer until Resolve clamps
            // them.
            const float lit = 0.38f + 0.1f * n.y + 0.75f * std::max(0.0f, glm::dot(n, sun));
            c = glm::vec4(glm::vec3(c) * lit, 1.0f);
            Raster(p, c, area);
        }
    }

    rv::Image Resolve() const {
        rv::Image img(outW, outH);
        for (int y = 0; y < outH; ++y)
            for (int x = 0; x < outW; ++x) {
                glm::vec4 s(0.0f);
                for (int k = 0; k < 4; ++k)
                    s += color[static_cast<size_t>(y * 2 + k / 2) * w + x * 2 + k % 2];
                // The average is taken on linear values, before the sRGB curve; a linear 0.5 ends
                // up as byte 188.
                s *= 0.25f;
                uint8_t* px = img.At(x, y);
                for (int i = 0; i < 3; ++i) {
                    const float v = std::clamp(s[i], 0.0f, 1.0f);
                    const float srgb =
                        v <= 0.0031308f ? v * 12.92f : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
                    px[i] = static_cast<uint8_t>(srgb * 255.0f + 0.5f);
                }
                px[3] = 255;
            }
        return img;
    }

private:
    void Raster(const glm::vec3* p, const glm::vec4& c, float area) {
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float px = x + 0.5f, py = y + 0.5f;
                auto edge = [&](const glm::vec3& a, const glm::vec3& b) {
                    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
                };
                // Each edge value is the weight of the vertex opposite that edge, and the three
                // add up to `area`.
                const float e0 = edge(p[1], p[2]), e1 = edge(p[2], p[0]), e2 = edge(p[0], p[1]);
                if (e0 < 0 || e1 < 0 || e2 < 0) continue;
                const float z = (e0 * p[0].z + e1 * p[1].z + e2 * p[2].z) / area;
                const size_t i = static_cast<size_t>(y) * w + x;
                // Smaller z is nearer, and on a tie the earlier triangle stays.
                if (z >= depth[i]) continue;
                depth[i] = z;
                color[i] = c;
            }
    }

    // The sizes must stay declared above the buffers, because members are initialised in
    // declaration order and the buffers use w and h.
    int w, h, outW, outH;
    std::vector<glm::vec4> color;
    std::vector<float> depth;
    glm::mat4 view{1.0f};
    float ppm = 1.0f;
    glm::vec2 origin{0.0f};
};

}  // namespace rvtest
