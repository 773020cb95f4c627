// Shapes are rasterised from signed distances (circles, rounded rects, strokes), which
// gives a one-pixel anti-aliased edge for free, and polygons by scanlines with several
// sub-rows and exact horizontal span coverage. Blending is source-over on straight
// (not premultiplied) alpha, the form rv::Image stores.
#include "engine/render/ImageCanvas.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Log.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace rv {
namespace {

// A flat horizontal edge can only take coverages in steps of 1/8, while steep edges stay smooth
// because the spans are measured exactly in x. Raising it smooths near-horizontal edges and costs
// FillPath one more pass over all edges per row.
constexpr int kSubRows = 8;  // vertical samples per pixel row for polygon fills

// Projects p on the segment and clamps the foot to its ends, which is what gives Polyline round
// caps and joins. For a = (0, 0), b = (10, 0), p = (13, 4), t is 1.3, clamped to 1, and the
// distance is 5. A segment with no length takes t = 0 and measures to the point a.
float SegmentDistance(const glm::vec2& p, const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Signed distance, negative inside. The rectangle is shrunk by r on each side, measured, and grown
// again by subtracting r. With pos (0, 0), size 20x10, radius 3 and p = (22, 5), q is (5, -2), so
// the result is 5 + 0 - 3 = 2 pixels outside.
float RoundedRectDistance(const glm::vec2& p, const glm::vec2& pos, const glm::vec2& size, float radius) {
    const glm::vec2 half = size * 0.5f;
    // A radius above half the shorter side would turn the inner rectangle inside out, so it stops
    // there and the shape becomes a capsule.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    const glm::vec2 q = glm::abs(p - (pos + half)) - half + glm::vec2(r);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

}  // namespace

Paint Paint::Solid(const glm::vec4& c) {
    Paint p;
    p.color0 = p.color1 = c;
    return p;
}

Paint Paint::Linear(const glm::vec2& from, const glm::vec4& c0, const glm::vec2& to, const glm::vec4& c1) {
    Paint p;
    p.kind = Kind::Linear;
    p.p0 = from;
    p.p1 = to;
    p.color0 = c0;
    p.color1 = c1;
    return p;
}

Paint Paint::Radial(const glm::vec2& centre, float r, const glm::vec4& inner, const glm::vec4& outer) {
    Paint p;
    p.kind = Kind::Radial;
    p.p0 = centre;
    // At divides by the radius, so zero or a negative value is raised to a tiny positive one.
    p.radius = std::max(r, 1e-3f);
    p.color0 = inner;
    p.color1 = outer;
    return p;
}

glm::vec4 Paint::At(const glm::vec2& p) const {
    switch (kind) {
        case Kind::Solid: return color0;
        case Kind::Linear: {
            const glm::vec2 d = p1 - p0;
            const float len2 = glm::dot(d, d);
            // t is the position of p along p0 to p1; beyond either end the end colour continues.
            // When both points coincide there is no direction to project on, and color0 is used
            // everywhere.
            const float t = len2 > 1e-9f ? std::clamp(glm::dot(p - p0, d) / len2, 0.0f, 1.0f) : 0.0f;
            return glm::mix(color0, color1, t);
        }
        case Kind::Radial:
            return glm::mix(color0, color1, std::clamp(glm::length(p - p0) / radius, 0.0f, 1.0f));
    }
    // Reached only when kind holds none of the enumerators; it keeps the return value defined.
    return color0;
}

ImageCanvas::ImageCanvas(int width, int height)
    : image(std::clamp(width, 1, 4096), std::clamp(height, 1, 4096)) {
    // Tests the requested size, not the clamped one, so a size within range logs nothing.
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        Log::Warn("ImageCanvas: size {}x{} clamped to {}x{}", width, height, image.width, image.height);
}

// The drawing code steps four bytes per pixel, so the buffer must hold exactly width * height * 4
// bytes. A one-channel image with one byte per pixel fails this too and is replaced, which leaves
// the canvas with at least one pixel to draw on. The 1..4096 clamp of the other constructor is not
// applied here.
ImageCanvas::ImageCanvas(Image img) : image(std::move(img)) {
    if (image.Empty() || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        Log::Warn("ImageCanvas: invalid image {}x{}; drawing on a 1x1 canvas instead", image.width,
                  image.height);
        image = Image(1, 1);
    }
}

glm::vec4 ImageCanvas::Hex(uint32_t rgb, float alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

void ImageCanvas::Clear(const glm::vec4& color) {
    // The added 0.5 makes the cast to a byte round to nearest: 0.5 becomes 128, and 1.0 gives
    // 255.5, which still fits as 255. Clear replaces the pixels, alpha included, and pays no heed
    // to the clip.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        image.rgba[i] = static_cast<uint8_t>(c.r);
        image.rgba[i + 1] = static_cast<uint8_t>(c.g);
        image.rgba[i + 2] = static_cast<uint8_t>(c.b);
        image.rgba[i + 3] = static_cast<uint8_t>(c.a);
    }
}

// Every shape and DrawImage end here, so this is the one place where the clip is applied. A shape
// must call it once per pixel, or translucent paint would build up.
void ImageCanvas::Blend(int x, int y, const glm::vec4& color, float coverage) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
    if (!clip.empty()) coverage *= clip[static_cast<size_t>(y) * image.width + x];
    const float sa = std::clamp(color.a, 0.0f, 1.0f) * std::clamp(coverage, 0.0f, 1.0f);
    // Past this line sa is above zero, and so is the resulting alpha that the colour is divided
    // by.
    if (sa <= 0.0f) return;
    uint8_t* px = image.At(x, y);
    const float da = px[3] / 255.0f;
    const float oa = sa + da * (1.0f - sa);
    for (int i = 0; i < 3; ++i) {
        const float s = std::clamp(color[i], 0.0f, 1.0f);
        const float d = px[i] / 255.0f;
        // The weighted colour is divided by the new alpha because the image stores straight
        // colour. White at half coverage on a transparent pixel gives 0.5 / 0.5 = 1, so it stays
        // 255 with alpha 128; on opaque black it gives 0.5, stored as 128.
        const float o = oa > 0.0f ? (s * sa + d * da * (1.0f - sa)) / oa : 0.0f;
        px[i] = static_cast<uint8_t>(std::clamp(o, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    px[3] = static_cast<uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Calls sdf at each pixel centre of the box lo..hi, where sdf returns the distance to the shape's
// edge in pixels, negative inside. The box must enclose the shape, since nothing beyond its margin
// is visited.
template <class Sdf>
void ImageCanvas::FillSdf(const glm::vec2& lo, const glm::vec2& hi, const Paint& paint, Sdf sdf) {
    // The box grows by one pixel because the soft edge reaches half a pixel outside the shape.
    // Limiting it to the image leaves the loops empty for shapes that lie wholly outside.
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - 1.0f)));
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(hi.x + 1.0f)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(hi.y + 1.0f)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Turns distance into coverage over a one-pixel ramp: -0.5 or less is full, 0 is half,
            // 0.5 or more is none.
            const float cov = std::clamp(0.5f - sdf(p), 0.0f, 1.0f);
            if (cov > 0.0f) Blend(x, y, paint.At(p), cov);
        }
    }
}

void ImageCanvas::FillCircle(const glm::vec2& c, float r, const Paint& paint) {
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!(r > 0.0f)) return;
    FillSdf(c - glm::vec2(r), c + glm::vec2(r), paint,
            [&](const glm::vec2& p) { return glm::length(p - c) - r; });
}

void ImageCanvas::StrokeCircle(const glm::vec2& c, float r, float width, const Paint& paint) {
    if (!(width > 0.0f)) return;
    // The stroke is centred on the radius, so the box must reach half the width further out. With
    // r = 20 and width = 4 the ring runs from 18 to 22.
    const float e = r + width * 0.5f;
    FillSdf(c - glm::vec2(e), c + glm::vec2(e), paint,
            [&](const glm::vec2& p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; });
}

void ImageCanvas::FillEllipse(const glm::vec2& c, const glm::vec2& radii, const Paint& paint) {
    // Both radii divide below, so each must be above zero.
    if (!(radii.x > 0.0f && radii.y > 0.0f)) return;
    const float k = std::min(radii.x, radii.y);
    // Distance estimate scaled by the gradient so edges stay one pixel soft.
    FillSdf(c - radii, c + radii, paint, [&](const glm::vec2& p) {
        const glm::vec2 q = (p - c) / radii;
        const float l = glm::length(q);
        const glm::vec2 g = q / (radii * radii);
        const float gl = glm::length(g);
        return gl > 1e-9f ? (l * l - 1.0f) / (2.0f * gl) : -k;
    });
}

void ImageCanvas::FillRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius,
                                  const Paint& paint) {
    if (!(size.x > 0.0f && size.y > 0.0f)) return;
    FillSdf(pos, pos + size, paint,
            [&](const glm::vec2& p) { return RoundedRectDistance(p, pos, size, radius); });
}

void ImageCanvas::StrokeRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius, float width,
                                    const Paint& paint) {
    if (!(size.x > 0.0f && size.y > 0.0f && width > 0.0f)) return;
    // The stroke reaches only half its width outside the rectangle; a full width of margin is
    // simply roomier than needed.
    const glm::vec2 e(width);
    FillSdf(pos - e, pos + size + e, paint, [&](const glm::vec2& p) {
        return std::abs(RoundedRectDistance(p, pos, size, radius)) - width * 0.5f;
    });
}

void ImageCanvas::FillPolygon(const std::vector<glm::vec2>& points, const Paint& paint) {
    FillPath({points}, paint, false);
}

// Scanline fill: each pixel row is sampled on kSubRows lines, crossings with the edges are sorted
// by x, and the inside spans add their coverage to one row buffer. All contours share the
// crossings, so holes and overlaps are settled before any pixel is blended.
void ImageCanvas::FillPath(const std::vector<std::vector<glm::vec2>>& contours, const Paint& paint,
                           bool evenOdd) {
    // Stored with a above b (a.y < b.y); dir keeps which way the outline ran, 1 for down the image
    // and -1 for up, as the winding count needs it.
    struct Edge {
        glm::vec2 a, b;
        int dir;
    };
    std::vector<Edge> edges;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& c : contours) {
        if (c.size() < 3) continue;
        for (size_t i = 0; i < c.size(); ++i) {
            // The modulo joins the last point to the first, so callers need not repeat it.
            const glm::vec2 a = c[i], b = c[(i + 1) % c.size()];
            // One non-finite point cancels the whole fill. Only a is tested, since b takes its
            // turn as a before anything is drawn.
            if (!std::isfinite(a.x) || !std::isfinite(a.y)) return;
            lo = glm::min(lo, a);
            hi = glm::max(hi, a);
            // A horizontal edge adds no crossing and would divide by zero below. It is skipped
            // after the bounds are updated, so its points still count there.
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
        }
    }
    if (edges.empty()) return;
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(hi.y)));
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(hi.x)));
    if (x0 > x1 || y0 > y1) return;
    std::vector<float> cov(static_cast<size_t>(x1 - x0 + 2), 0.0f);
    std::vector<std::pair<float, int>> xs;
    for (int y = y0; y <= y1; ++y) {
        std::fill(cov.begin(), cov.end(), 0.0f);
        for (int s = 0; s < kSubRows; ++s) {
            const float sy = static_cast<float>(y) + (static_cast<float>(s) + 0.5f) / kSubRows;
            xs.clear();
            for (const auto& e : edges) {
                // The lower end is excluded, so a vertex shared by two edges is counted once when
                // a sample line passes exactly through it.
                if (sy < e.a.y || sy >= e.b.y) continue;
                const float t = (sy - e.a.y) / (e.b.y - e.a.y);
                xs.emplace_back(e.a.x + (e.b.x - e.a.x) * t, e.dir);
            }
            std::sort(xs.begin(), xs.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].second;
                // Decides the gap between crossing i and the next. Two nested squares drawn the
                // same way give windings 1, 2, 1 and fill solid; drawn opposite ways they give 1,
                // 0, 1 and leave a hole. Even-odd leaves the hole in both cases.
                const bool inside = evenOdd ? ((i + 1) % 2 == 1) : winding != 0;
                if (!inside) continue;
                // Cutting the span to the visible columns also keeps px - x0 within cov.
                const float xa = std::max(xs[i].first, static_cast<float>(x0));
                const float xb = std::min(xs[i + 1].first, static_cast<float>(x1 + 1));
                if (xb <= xa) continue;
                // Exact share of each pixel covered by the span [xa, xb).
                for (int px = static_cast<int>(std::floor(xa)); px < static_cast<int>(std::ceil(xb)); ++px) {
                    const float l =
                        std::min(xb, static_cast<float>(px + 1)) - std::max(xa, static_cast<float>(px));
                    // A span from 2.25 to 4.5 adds 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel
                    // 4.
                    if (l > 0.0f) cov[static_cast<size_t>(px - x0)] += l;
                }
            }
        }
        for (int x = x0; x <= x1; ++x) {
            // Averages the sub-rows: a pixel fully covered on four of the eight gets 0.5. Blending
            // waits until the whole row is summed, so each pixel is blended once.
            const float c = cov[static_cast<size_t>(x - x0)] / kSubRows;
            if (c > 0.0f) Blend(x, y, paint.At({x + 0.5f, y + 0.5f}), std::min(c, 1.0f));
        }
    }
}

void ImageCanvas::Line(const glm::vec2& a, const glm::vec2& b, float width, const Paint& paint) {
    Polyline({a, b}, width, paint, false);
}

void ImageCanvas::Polyline(const std::vector<glm::vec2>& points, float width, const Paint& paint,
                           bool closed) {
    if (points.empty() || !(width > 0.0f)) return;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const auto& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    const float hw = width * 0.5f;
    const size_t n = points.size();
    // Four points make three segments when open and four when closed. A single point becomes a
    // segment from itself to itself, drawn as a dot as wide as the line.
    const size_t segs = n == 1 ? 1 : (closed ? n : n - 1);
    // The nearest segment decides each pixel, so joints are blended once.
    FillSdf(lo - glm::vec2(hw), hi + glm::vec2(hw), paint, [&](const glm::vec2& p) {
        float d = 1e9f;
        for (size_t i = 0; i < segs; ++i) d = std::min(d, SegmentDistance(p, points[i], points[(i + 1) % n]));
        return d - hw;
    });
}

void ImageCanvas::Arc(const glm::vec2& c, float r, float a0, float a1, float width, const Paint& paint) {
    const float span = a1 - a0;
    // About one chord per four degrees: a span of 90 gives 22 + 2 = 24 steps. The sign is dropped
    // only for the count, so a negative span runs the other way round.
    const int steps = std::clamp(static_cast<int>(std::abs(span) / 4.0f) + 2, 2, 200);
    std::vector<glm::vec2> pts;
    // Runs to steps inclusive, so the last point lies at a1 itself; a full turn closes because its
    // ends meet.
    for (int i = 0; i <= steps; ++i) {
        const float t = glm::radians(a0 + span * static_cast<float>(i) / steps);
        pts.emplace_back(c.x + std::cos(t) * r, c.y + std::sin(t) * r);
    }
    Polyline(pts, width, paint, false);
}

void ImageCanvas::DrawImage(const Image& src, const glm::vec2& pos, const glm::vec2& size, float opacity) {
    if (src.Empty() || src.rgba.size() != static_cast<size_t>(src.width) * src.height * 4 ||
        !(size.x > 0.0f) || !(size.y > 0.0f))
        return;
    // Coordinates past the border repeat the edge pixel, so the filter can ask for neighbours
    // freely. Weighting colour by alpha keeps the hidden colour of transparent pixels from
    // bleeding into the edges.
    auto texel = [&](int x, int y) {
        const uint8_t* p = src.At(std::clamp(x, 0, src.width - 1), std::clamp(y, 0, src.height - 1));
        const float a = p[3] / 255.0f;
        return glm::vec4(p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a,
                         a);  // premultiplied for filtering
    };
    const int x0 = std::max(0, static_cast<int>(std::floor(pos.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(pos.y)));
    // The last column is ceil - 1: an image at 10 with width 20 covers pixels 10 to 29.
    const int x1 = std::min(image.width - 1, static_cast<int>(std::ceil(pos.x + size.x)) - 1);
    const int y1 = std::min(image.height - 1, static_cast<int>(std::ceil(pos.y + size.y)) - 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Maps the pixel centre into source pixels, with 0 at the centre of the first one. Ten
            // source pixels drawn 20 wide start at u = -0.25; floor gives -1 and a fraction of
            // 0.75, whereas a plain cast would give 0 and a negative fraction.
            const float u = (x + 0.5f - pos.x) / size.x * src.width - 0.5f;
            const float v = (y + 0.5f - pos.y) / size.y * src.height - 0.5f;
            const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
            const float fu = u - iu, fv = v - iv;
            const glm::vec4 c = glm::mix(glm::mix(texel(iu, iv), texel(iu + 1, iv), fu),
                                         glm::mix(texel(iu, iv + 1), texel(iu + 1, iv + 1), fu), fv);
            if (c.a <= 0.0f) continue;
            // Blend expects straight colour, so the alpha weighting is undone; the test above
            // keeps out a zero divisor. Opacity is passed as the coverage.
            Blend(x, y, glm::vec4(glm::vec3(c) / c.a, c.a), opacity);
        }
    }
}

// Fills a coverage mask the size of the canvas with the same edge ramp as FillSdf. It replaces any
// earlier clip rather than intersecting with it.
void ImageCanvas::ClipRoundedRect(const glm::vec2& pos, const glm::vec2& size, float radius) {
    clip.assign(static_cast<size_t>(image.width) * image.height, 0.0f);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            clip[static_cast<size_t>(y) * image.width + x] =
                std::clamp(0.5f - RoundedRectDistance({x + 0.5f, y + 0.5f}, pos, size, radius), 0.0f, 1.0f);
}

void ImageCanvas::ClipCircle(const glm::vec2& c, float r) {
    clip.assign(static_cast<size_t>(image.width) * image.height, 0.0f);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            clip[static_cast<size_t>(y) * image.width + x] =
                std::clamp(0.5f - (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - c) - r), 0.0f, 1.0f);
}

// An empty mask means no clip. A mask of zeros is different: it hides every draw.
void ImageCanvas::ClearClip() { clip.clear(); }

// Counts alpha strictly above the threshold, so a pixel at exactly that value is left out. An
// empty image or too short a buffer gives 0.
float ImageCanvas::Coverage(const Image& img, uint8_t threshold) {
    if (img.Empty() || img.rgba.size() < static_cast<size_t>(img.width) * img.height * 4) return 0.0f;
    size_t n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4)
        if (img.rgba[i] > threshold) ++n;
    return static_cast<float>(n) / (static_cast<float>(img.width) * img.height);
}

// True once three different colour buckets turn up, so an image of two flat colours gives false.
// Stopping there keeps the set tiny even for large images.
bool ImageCanvas::HasDetail(const Image& img) {
    if (img.Empty() || img.rgba.size() < static_cast<size_t>(img.width) * img.height * 4) return false;
    std::set<uint32_t> seen;
    for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
        // Coarse buckets, so anti-aliasing alone does not count as detail.
        const uint32_t key = (img.rgba[i] >> 5) << 9 | (img.rgba[i + 1] >> 5) << 6 |
                             (img.rgba[i + 2] >> 5) << 3 | (img.rgba[i + 3] >> 5);
        seen.insert(key);
        if (seen.size() >= 3) return true;
    }
    return false;
}

bool ImageCanvas::SavePng(const Image& img, const std::string& path) {
    if (img.Empty() || img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) {
        Log::Warn("ImageCanvas: not writing an empty or malformed image to {}", path);
        return false;
    }
    // The last argument is the row stride in bytes. The writer reads width * height * 4 bytes,
    // which the size check above has confirmed are there.
    if (stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) == 0) {
        Log::Warn("ImageCanvas: could not write {}", path);
        return false;
    }
    return true;
}

}  // namespace rv
