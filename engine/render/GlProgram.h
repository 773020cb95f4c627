// A compiled and linked GLSL ES 3.00 program with cached uniform locations. Internal.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace rv {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Builds from sources (the "#version 300 es" line and precision are added, then
    // `prelude`); false with the compiler's log in `error`.
    // `feedback`: vertex outputs captured (interleaved) by transform feedback.
    bool Build(const char* prelude, const char* vertex, const char* fragment, std::string& error,
               const std::vector<const char*>& feedback = {});
    void Use() const;
    int Uniform(const char* name);
    void BindBlock(const char* blockName, uint32_t binding);
    uint32_t name() const { return program_; }
    bool built() const { return program_ != 0 && !failed_; }
    bool failed() const { return failed_; }  // a Build said no; it is not tried again

private:
    uint32_t program_ = 0;
    bool failed_ = false;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace rv
