// Shader compilation with readable errors: a broken built-in shader must say why.
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include <string>
#include <vector>

namespace rv {
namespace {
// Turns GLSL source text into a linked GL program and looks up its uniforms and blocks by name.
// Build puts one shared header before both stages, compiles each through Compile and links them; a
// failing step returns false with the driver's log in the error string. Use must come before
// setting uniforms, since glUniform calls act on the program in use.
GLuint Compile(GLenum type, const std::string& src, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* prelude, const char* vertex, const char* fragment, std::string& error,
                      const std::vector<const char*>& feedback) {
    // The version directive has to come before everything else in a GLSL ES 3.00 source, so the
    // prelude goes after it.
    const std::string head = std::string("#version 300 es\nprecision highp float;\nprecision highp int;\n") +
                             (prelude ? prelude : "") + "\n";
    failed_ = true;  // until it links
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // Captured outputs take effect only at the next link, so they are named before it.
    if (!feedback.empty())
        glTransformFeedbackVaryings(program_, static_cast<GLsizei>(feedback.size()), feedback.data(),
                                    GL_INTERLEAVED_ATTRIBS);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        // program_ stays non-zero here, which is why built() also checks failed_; the destructor
        // deletes the name.
        return false;
    }
    failed_ = false;
    return true;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* n) {
    auto it = locations_.find(n);
    if (it != locations_.end()) return it->second;
    int loc = glGetUniformLocation(program_, n);
    // A name the program lacks is cached as -1 too, and glUniform calls ignore that location.
    locations_.emplace(n, loc);
    return loc;
}

void GlProgram::BindBlock(const char* blockName, uint32_t binding) {
    GLuint idx = glGetUniformBlockIndex(program_, blockName);
    // A block the linked program does not have is skipped silently.
    if (idx != GL_INVALID_INDEX) glUniformBlockBinding(program_, idx, binding);
}

}  // namespace rv
