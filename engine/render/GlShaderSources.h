// GLSL ES 3.00 sources of the built-in shaders (internal to the renderer).
#pragma once

namespace rv {

struct GlShaderSources {
    static const char* const kFrameBlock;  // the per-frame uniform block, shared by the 3D shaders
    static const char* const kLitVertex;
    static const char* const kLitFragment;
    static const char* const kPlainVertex;  // untextured Lit/Unlit meshes
    static const char* const kPlainFragment;
    static const char* const kParticleVertex;
    static const char* const kParticleFragment;
    static const char* const kSkyVertex;
    static const char* const kSkyDrawVertex;  // draws what kSkyVertex captured
    static const char* const kSkyFragment;
    static const char* const kLensMaskVertex;  // black ring around a bent VR eye, from the vertex id
    static const char* const kLensMaskFragment;
    static const char* const k2DVertex;
    static const char* const k2DFragment;
};

}  // namespace rv
