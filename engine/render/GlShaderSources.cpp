// The built-in shaders. Mesh colours are linear; the 3D shaders write sRGB-encoded colour
// (gamma 2) into an RGBA8 target, and the 2D pass draws UI colours as given.
#include "engine/render/GlShaderSources.h"

namespace rv {

// The block carries helper functions as well as uniforms: shaders below call LensBend, ApplyFog
// and ToDisplay without declaring them, so this text must come before theirs. One mat4 and seven
// vec4 make 176 bytes in std140 with no padding, and the CPU side must fill them in this order. In
// LensBend, k = 0.2, kcube = 0 and r' = 1 start at r = 1 and step to 0.875, then about 0.869,
// where r (1 + 0.2 r^2) is 1. Only xy is scaled, so depth and w survive. Fog from 10 to 50 keeps
// 0.75 of the colour at distance 20.
const char* const GlShaderSources::kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 u_viewProj;
    vec4 u_camPos;      // xyz world position
    vec4 u_lightDir;    // xyz direction light travels
    vec4 u_lightColor;  // rgb colour x intensity
    vec4 u_ambient;     // rgb
    vec4 u_fogColor;    // rgb
    vec4 u_fogParams;   // start, end, on (0/1), unused
    vec4 u_lens;        // VR eye's barrel bend: k, kcube, viewport width / height, on (0/1)
};
// The bend of a VR viewer's eye moved into the vertex stage (LensDistortion.cpp is the CPU
// twin): a point of the lens-free picture at r' (in half viewport heights from the centre)
// goes to the r with r' = r (1 + k r^2 + kcube r^3), found by Newton steps from an upper
// bound of the root. Points on or behind the eye (w <= 0) are left alone.
vec4 LensBend(vec4 clip) {
    if (u_lens.w < 0.5 || clip.w <= 0.0) return clip;
    vec2 p = clip.xy / clip.w * vec2(u_lens.z, 1.0);
    float rp = length(p);
    if (rp < 1e-6) return clip;
    float k = u_lens.x, kc = u_lens.y;
    float r = rp;
    if (k > 1e-6) r = min(r, pow(rp / k, 1.0 / 3.0));
    if (kc > 1e-6) r = min(r, sqrt(sqrt(rp / kc)));
    for (int i = 0; i < 3; ++i) {
        float r2 = r * r;
        r -= (r * (1.0 + k * r2 + kc * r2 * r) - rp) / (1.0 + 3.0 * k * r2 + 4.0 * kc * r2 * r);
    }
    clip.xy *= r / rp;
    return clip;
}
vec3 ApplyFog(vec3 c, vec3 worldPos) {
    if (u_fogParams.z < 0.5) return c;
    float d = distance(worldPos, u_camPos.xyz);
    float f = clamp((u_fogParams.y - d) / max(u_fogParams.y - u_fogParams.x, 0.001), 0.0, 1.0);
    return mix(u_fogColor.rgb, c, f);
}
// A gamma of 2 (a square root) instead of 2.2: far cheaper per pixel on software GL.
vec3 ToDisplay(vec3 linearColor) { return sqrt(max(linearColor, vec3(0.0))); }
)";

// The four i_model vectors are the columns of the matrix, so i_model3 carries the translation,
// which mat3(model) drops for the normal. That shortcut tilts normals under uneven scale: a scale
// of (2, 1, 1) turns (1, 1, 0) into (2, 1, 0), where the true direction is (0.5, 1, 0). The normal
// leaves here unnormalised and kLitFragment normalises it per pixel. v_world is taken before the
// bend, so fog distances do not depend on the lens. kPlainVertex keeps the same attribute
// locations and just leaves out 3, the uv.
const char* const GlShaderSources::kLitVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_albedo;
layout(location = 10) in vec4 i_params;  // grayscale, emission
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_albedo;
out vec2 v_params;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_pos, 1.0);
    v_world = world.xyz;
    // Flat low-poly meshes: the face normal through the model's rotation and scale is
    // close enough for the mostly uniform scales the game uses.
    v_normal = mat3(model) * a_normal;
    v_color = a_color * i_color;
    v_uv = a_uv;
    v_albedo = i_albedo;
    v_params = i_params.xy;
    gl_Position = LensBend(u_viewProj * world);
}
)";

// The order of the steps matters. Grey comes before light, so a grey object still takes the
// light's tint; i_albedo is added after both, so neither dims nor greys it; fog covers the sum,
// and the gamma comes last because everything before it is linear. With c = 0.5, ambient 0.2,
// light 0.8 and ndl 0.5 the lit value is 0.5 * 0.6 = 0.3; emission 0.5 moves it halfway back to
// 0.4, written as about 0.63. Back faces flip the normal so both sides of a sheet are lit. Lit
// meshes need non-zero normals, since normalize divides by the length.
const char* const GlShaderSources::kLitFragment = R"(
uniform sampler2D u_tex;
uniform float u_lit;  // 1 lit, 0 unlit
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_albedo;
in vec2 v_params;
out vec4 o_color;
void main() {
    vec4 base = v_color * texture(u_tex, v_uv);
    vec3 c = base.rgb;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(c, vec3(grey), v_params.x);
    if (u_lit > 0.5) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        float ndl = max(dot(n, -u_lightDir.xyz), 0.0);
        vec3 lit = c * (u_ambient.rgb + u_lightColor.rgb * ndl);
        c = mix(lit, c, v_params.y);
    }
    c += v_albedo.rgb;
    o_color = vec4(ToDisplay(ApplyFog(c, v_world)), base.a);
}
)";

// The untextured variant most of the game draws with. The meshes are flat-shaded, so
// the light is the same over a face and is worked out per vertex; the fog's linear
// factor is interpolated too (a few percent off on the longest ground triangles, where
// the fog changes slowly). Which side of a double-sided face the eye sees is known per
// vertex as well: on a flat face every corner is on the same side of the eye's plane test.
// The pixel shader is left with two inputs (five numbers to interpolate), a mix and the
// gamma: on software GL every input is paid for in each triangle's setup and each pixel.
const char* const GlShaderSources::kPlainVertex = R"(
uniform float u_lit;       // 1 lit, 0 unlit
uniform float u_twoSided;  // 1 faces drawn from both sides (no culling), 0 front only
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec4 i_color;
layout(location = 9) in vec4 i_albedo;
layout(location = 10) in vec4 i_params;  // grayscale, emission
out vec4 v_color;  // rgb colour of the side seen, lit; a alpha
out float v_fog;   // 1 = clear, 0 = fully fogged (unclamped)
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_pos, 1.0);
    vec4 base = a_color * i_color;
    vec3 c = base.rgb;
    float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(c, vec3(grey), i_params.x);
    if (u_lit > 0.5) {
        vec3 n = mat3(model) * a_normal;
        float len = length(n);
        float d = len > 0.0 ? dot(n / len, -u_lightDir.xyz) : 0.0;
        // Seen from behind: lit as the back of the face (the light on the other side).
        if (u_twoSided > 0.5 && dot(n, u_camPos.xyz - world.xyz) < 0.0) d = -d;
        c = mix(c * (u_ambient.rgb + u_lightColor.rgb * max(d, 0.0)), c, i_params.y);
    }
    v_color = vec4(c + i_albedo.rgb, base.a);
    float dist = distance(world.xyz, u_camPos.xyz);
    v_fog = u_fogParams.z < 0.5 ? 1.0 : (u_fogParams.y - dist) / max(u_fogParams.y - u_fogParams.x, 0.001);
    gl_Position = LensBend(u_viewProj * world);
}
)";

const char* const GlShaderSources::kPlainFragment = R"(
in vec4 v_color;
in float v_fog;
out vec4 o_color;
void main() {
    o_color = vec4(ToDisplay(mix(u_fogColor.rgb, v_color.rgb, clamp(v_fog, 0.0, 1.0))), v_color.a);
}
)";

// There is no model matrix: a_pos is already in world space, so whoever fills the buffer has to
// place, turn and size the particles first. The normal is passed on untouched because its length
// carries meaning, zero telling kParticleFragment to skip the lighting. The bend is the same as
// for the meshes, which keeps particles lined up with the scene in a VR eye.
const char* const GlShaderSources::kParticleVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;  // zero for camera-facing quads (drawn unlit)
layout(location = 2) in vec4 a_color;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
void main() {
    v_world = a_pos;
    v_normal = a_normal;
    v_color = a_color;
    gl_Position = LensBend(u_viewProj * vec4(a_pos, 1.0));
}
)";

// The test compares the squared length, so normals shorter than 0.1 count as none; it also keeps
// normalize away from a zero vector. Unlike the mesh shaders this one does not look at
// gl_FrontFacing: a face whose normal points away from the light gets the ambient part alone, from
// whichever side it is seen. Fog is applied in both cases, and to the colour only, so the alpha
// that fades a particle is left as it came.
const char* const GlShaderSources::kParticleFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
out vec4 o_color;
void main() {
    vec3 c = v_color.rgb;
    if (dot(v_normal, v_normal) > 0.01) {
        float ndl = max(dot(normalize(v_normal), -u_lightDir.xyz), 0.0);
        c *= u_ambient.rgb + u_lightColor.rgb * ndl;
    }
    o_color = vec4(ToDisplay(ApplyFog(c, v_world)), v_color.a);
}
)";

// The sky is geometry round the camera, not a pass over every pixel: a dome of rings
// and segments, a sun disc with its glow, and soft cloud puffs, all made from the vertex
// id (no buffers). The gradient, glow and clouds are worked out per vertex and the pixels
// only take the interpolated colour, which is what software GL can afford. Draw it after
// the opaque scene (depth test, no depth writes) so only the uncovered pixels are shaded.
// Vertex order: dome, sun, then kSkyCloudVerts per cloud (see GlRenderer::DrawSky).
// None of it depends on the camera, so this shader runs only when the sky's colours, sun
// or clouds change: transform feedback keeps each vertex's colour and direction in a
// buffer, and every eye's frame draws that buffer with kSkyDrawVertex (a matrix and the
// lens bend per vertex instead of the gradient, glow and cloud shapes).
const char* const GlShaderSources::kSkyVertex = R"(
uniform vec3 u_top;
uniform vec3 u_horizon;
uniform vec3 u_bottom;
uniform vec3 u_sunDir;     // direction towards the sun
uniform vec3 u_sunColor;
uniform float u_sunSize;   // radians
uniform vec3 u_cloudColor;
uniform float u_cloudSeed;
out vec4 v_color;
out vec3 v_dir;  // unit direction from the eye

const int kSegments = 32;
const int kBands = 13;
const float kRings[14] = float[14](-90.0, -30.0, -10.0, -4.0, -1.5, 0.0, 1.5, 4.0, 9.0, 17.0, 28.0, 45.0, 65.0, 90.0);
const int kDomeVerts = kSegments * kBands * 6;
const int kDiscRim = 12;                      // rim points of a sun or puff disc
const int kDiscVerts = kDiscRim * 3 + kDiscRim * 6;  // centre fan + one ring of quads
const int kPuffs = 4;                         // puffs per cloud

vec3 FromAngles(float azDeg, float elDeg) {
    float az = radians(azDeg), el = radians(clamp(elDeg, -90.0, 90.0));
    return vec3(cos(el) * sin(az), sin(el), cos(el) * cos(az));
}

vec3 SkyAt(vec3 d) {
    vec3 c = mix(u_horizon, d.y >= 0.0 ? u_top : u_bottom, sqrt(min(abs(d.y), 1.0)));
    if (u_sunSize > 0.0) {
        float k = 1.0 - clamp(dot(d, u_sunDir), -1.0, 1.0);
        c += u_sunColor * 0.25 * exp(-sqrt(2.0 * k) * 6.0);
    }
    return c;
}

float Hash(float n) { return fract(sin(n * 12.9898 + 4.1414) * 43758.5453); }

// A disc split into a centre fan and one ring: which ring (0 centre, 1 inner, 2 rim) and
// which rim angle the vertex `v` of the disc is, and whether it is part of the ring.
void DiscCorner(int v, out int ring, out float angle, out bool outerPart) {
    const ivec2 fan[3] = ivec2[3](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1));
    const ivec2 quad[6] = ivec2[6](ivec2(1, 0), ivec2(2, 0), ivec2(2, 1), ivec2(1, 0), ivec2(2, 1), ivec2(1, 1));
    ivec2 c;
    int k;
    outerPart = v >= kDiscRim * 3;
    if (!outerPart) {
        k = v / 3;
        c = fan[v % 3];
    } else {
        v -= kDiscRim * 3;
        k = v / 6;
        c = quad[v % 6];
    }
    ring = c.x;
    angle = 6.2831853 * float(k + c.y) / float(kDiscRim);
}

void main() {
    int id = gl_VertexID;
    vec3 dir;
    vec4 color;
    if (id < kDomeVerts) {
        const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(0, 1), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(1, 0));
        int cell = id / 6;
        ivec2 at = ivec2(cell % kSegments, cell / kSegments) + corners[id % 6];
        dir = FromAngles(360.0 * float(at.x) / float(kSegments), kRings[at.y]);
        color = vec4(SkyAt(dir), 1.0);
    } else if (id < kDomeVerts + kDiscVerts) {
        int ring;
        float a;
        bool glowPart;
        DiscCorner(id - kDomeVerts, ring, a, glowPart);
        vec3 right = normalize(abs(u_sunDir.y) > 0.99 ? cross(vec3(1, 0, 0), u_sunDir) : cross(vec3(0, 1, 0), u_sunDir));
        vec3 up = cross(u_sunDir, right);
        float r = ring == 0 ? 0.0 : (ring == 1 ? u_sunSize : u_sunSize * 6.0);
        dir = normalize(u_sunDir + (right * cos(a) + up * sin(a)) * r);
        vec3 sky = SkyAt(dir);
        // A sharp bright disc, then a glow fading to the sky's own colour.
        color = vec4(sky + u_sunColor * (glowPart ? (ring == 1 ? 0.45 : 0.0) : 1.3), 1.0);
    } else {
        int v = id - kDomeVerts - kDiscVerts;
        int cloud = v / (kDiscVerts * kPuffs);
        int puff = (v / kDiscVerts) % kPuffs;
        int ring;
        float a;
        bool outerPart;
        DiscCorner(v % kDiscVerts, ring, a, outerPart);
        float fc = float(cloud) + u_cloudSeed * 97.0;
        float az = Hash(fc + 1.0) * 360.0;
        float el = 3.0 + pow(Hash(fc + 7.0), 1.6) * 26.0;
        float width = mix(9.0, 20.0, Hash(fc + 13.0)) * mix(1.0, 0.6, el / 30.0);
        float fp = float(puff);
        float pAz = az + (fp - 1.5) * width * 0.26 + (Hash(fc * 4.0 + fp + 21.0) - 0.5) * width * 0.12;
        float rx = width * mix(0.22, 0.34, Hash(fc * 4.0 + fp + 33.0));
        float ry = rx * 0.42;
        float pEl = el + Hash(fc * 4.0 + fp + 45.0) * ry * 0.6;
        float k = ring == 0 ? 0.0 : (ring == 1 ? 0.65 : 1.0);
        float s = sin(a);
        // Flat-bottomed puffs: the lower half is squashed.
        float dy = ry * k * (s < 0.0 ? s * 0.35 : s);
        dir = FromAngles(pAz + rx * k * cos(a) / max(cos(radians(pEl)), 0.2), pEl + dy);
        float shade = ring == 0 ? 1.0 : mix(0.78, 1.0, s * 0.5 + 0.5);
        float alpha = ring == 2 ? 0.0 : (ring == 1 ? 0.85 : 0.95);
        color = vec4(u_cloudColor * shade + SkyAt(dir) * 0.08, alpha);
    }
    v_color = vec4(ToDisplay(color.rgb), color.a);
    v_dir = dir;
    gl_Position = vec4(dir, 1.0);  // only captured, never rasterized
}
)";

const char* const GlShaderSources::kSkyDrawVertex = R"(
uniform mat4 u_skyViewProj;
layout(location = 0) in vec4 a_color;
layout(location = 1) in vec3 a_dir;
out vec4 v_color;
void main() {
    v_color = a_color;
    // Bent like the scene in a VR eye, so the sun and the clouds sit where the lens puts them.
    gl_Position = LensBend(u_skyViewProj * vec4(u_camPos.xyz + a_dir * 10.0, 1.0));
    gl_Position.z = gl_Position.w * 0.9999;  // at the far end of the depth range
}
)";

// The colour arrives already encoded, because kSkyVertex calls ToDisplay per vertex; a second call
// here would brighten the whole sky. It also means the gradient is interpolated between encoded
// values. Blending has to be on for the clouds: their alpha falls from 0.95 at a puff's centre to
// 0 at its rim, while the dome and the sun are written with alpha 1.
const char* const GlShaderSources::kSkyFragment = R"(
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

// The black around a bent eye: the ring between the viewport's edge and the edge's bent
// image, where the lens-free picture has nothing to show (what a lens pass sampling from
// outside its picture showed). u_cells segments per side, drawn from the vertex id; only
// the ring's pixels are touched. It is drawn before the eye's scene, on the near plane
// (depth 0), so the depth test keeps the scene's pixels under it from being shaded.
const char* const GlShaderSources::kLensMaskVertex = R"(
uniform int u_cells;  // segments per side of the viewport (>= 1)
vec2 Border(int i) {  // i = 0 .. 4 * u_cells around the viewport, in NDC
    int side = (i / u_cells) % 4;
    float t = float(i % u_cells) / float(u_cells) * 2.0 - 1.0;
    if (side == 0) return vec2(t, -1.0);
    if (side == 1) return vec2(1.0, t);
    if (side == 2) return vec2(-t, 1.0);
    return vec2(-1.0, -t);
}
void main() {
    const ivec2 corners[6] = ivec2[6](ivec2(0, 0), ivec2(1, 0), ivec2(1, 1), ivec2(0, 0), ivec2(1, 1), ivec2(0, 1));
    ivec2 c = corners[gl_VertexID % 6];
    vec2 edge = Border(gl_VertexID / 6 + c.x);
    vec4 p = vec4(edge, -1.0, 1.0);
    gl_Position = c.y == 1 ? LensBend(p) : p;
}
)";

// Black is the same value linear or encoded, so no ToDisplay is needed. The ring takes 24 *
// u_cells vertices, six for each border segment: 192 for u_cells = 8. With the lens switched off
// LensBend returns its input, so the inner edge falls on the outer one and the triangles have no
// area. The ring sits at z = 0, the middle of the depth range, so with a depth test on, nearer
// geometry would hide it.
const char* const GlShaderSources::kLensMaskFragment = R"(
out vec4 o_color;
void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0); }
)";

// Maps pixels to the -1 to 1 range of clip space: on a 1280 x 720 screen the point (640, 180)
// becomes (0, -0.5). Both y axes point up, so nothing is flipped. The division uses the logical
// size, so a layout keeps its place whatever the size of the real target, but u_screen must not be
// zero. All vertices share one depth, so overlapping elements have to be ordered by drawing them
// in turn. This pair uses nothing from kFrameBlock.
const char* const GlShaderSources::k2DVertex = R"(
uniform vec2 u_screen;  // logical screen size in pixels
layout(location = 0) in vec2 a_pos;  // pixels, origin bottom-left
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_pos / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One product serves pictures and text alike. A coverage texture is sampled as white with the
// coverage in alpha, so a texel of 0.5 under a vertex colour of (1, 0, 0, 0.8) gives red with
// alpha 0.4. The rgb is not multiplied by alpha here, so vertex colours and RGBA textures with
// straight alpha need the matching straight-alpha blend function.
const char* const GlShaderSources::k2DFragment = R"(
uniform sampler2D u_tex;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_tex, v_uv) * v_color; }
)";

}  // namespace rv
