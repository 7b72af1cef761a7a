#pragma once
// A GLSL program compiled from one file in content/shaders.
//
// File convention (GLSL 330 core, without the #version line):
//   - Without section markers the whole file is the fragment stage; the engine's vertex stage
//     passes UV and COLOR through.
//   - With markers, a line `#section vertex` starts the vertex stage and `#section fragment`
//     the fragment stage; text before the first marker is shared by both.
// The engine declares, before the file's text:
//   both stages: uniform mat4 PROJECTION; uniform float TIME; uniform vec2 SCREEN_SIZE;
//                uniform sampler2D TEXTURE; uniform vec2 TEXTURE_PIXEL_SIZE;
//   vertex:      in vec2 VERTEX, VERTEX_UV; in vec4 VERTEX_COLOR; out vec2 UV; out vec4 COLOR;
//   fragment:    in vec2 UV; in vec4 COLOR; out vec4 FRAG_COLOR;
// Any other uniform is a named parameter that materials set per instance; its GLSL initializer
// (`uniform float fade = 1.0;`) is the value used when a material leaves it unset. A sampler
// parameter left unset reads transparent black.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Shader {
public:
    struct Uniform {
        std::string name;
        uint32_t type = 0;  ///< the GL type (GL_FLOAT_VEC3, GL_SAMPLER_2D, ...)
        int location = -1;
        float default_floats[16] = {};
        int default_ints[4] = {};
        bool is_sampler() const;
    };

    /// The largest shader file read.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    /// Loads and compiles a shader file; null and a log line (with the file's own line
    /// numbers) when it does not compile, or is not a regular file of at most `MAX_FILE_BYTES`.
    static std::shared_ptr<Shader> load(const std::filesystem::path& path);
    /// Compiles source text laid out like a shader file; `name` is used in log lines.
    static std::shared_ptr<Shader> from_source(std::string_view source, const std::string& name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    uint32_t program() const { return program_; }
    /// The named parameters (engine built-ins excluded), in the program's order.
    const std::vector<Uniform>& parameters() const { return parameters_; }
    const Uniform* find_parameter(std::string_view name) const;

    // Locations of the engine's built-in uniforms (-1 when unused).
    int projection_location() const { return projection_; }
    int time_location() const { return time_; }
    int screen_size_location() const { return screen_size_; }
    int texture_location() const { return texture_; }
    int texture_pixel_size_location() const { return texture_pixel_size_; }

private:
    Shader() = default;
    bool _link(const std::string& vertex, const std::string& fragment);
    void read_uniforms();

    std::string name_;
    uint32_t program_ = 0;
    uint64_t context_ = 0;
    std::vector<Uniform> parameters_;
    int projection_ = -1;
    int time_ = -1;
    int screen_size_ = -1;
    int texture_ = -1;
    int texture_pixel_size_ = -1;
};

using ShaderPtr = std::shared_ptr<Shader>;

}  // namespace engine
