/*
 * Turns shader text into a linked GL program and a table of its settable uniforms. Loading a file
 * reads it and hands the text to the same path as source given directly: split at the markers, put
 * the engine's declarations in front of each stage, compile both, link, then query the program.
 * Failure at any step logs a line and yields null, so a caller that gets a shader has a linked
 * one. A GL context must be current throughout, and the program is tied to that context.
 */
#include "engine/render/shader.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/render/window.h"

namespace engine {

namespace {

// GLSL wants `#version` ahead of everything but comments and blanks, so this text has to open each
// stage.
const char* COMMON_PRELUDE =
    "#version 330 core\n"
    "uniform mat4 PROJECTION;\n"
    "uniform float TIME;\n"
    "uniform vec2 SCREEN_SIZE;\n"
    "uniform sampler2D TEXTURE;\n"
    "uniform vec2 TEXTURE_PIXEL_SIZE;\n";

// The fixed locations are the contract with the vertex data: attribute 0 is position, 1 is UV and
// 2 is colour, whatever the shader file does.
const char* VERTEX_PRELUDE =
    "layout(location = 0) in vec2 VERTEX;\n"
    "layout(location = 1) in vec2 VERTEX_UV;\n"
    "layout(location = 2) in vec4 VERTEX_COLOR;\n"
    "out vec2 UV;\n"
    "out vec4 COLOR;\n";

const char* DEFAULT_VERTEX_BODY =
    "void main() {\n"
    "    UV = VERTEX_UV;\n"
    "    COLOR = VERTEX_COLOR;\n"
    "    gl_Position = PROJECTION * vec4(VERTEX, 0.0, 1.0);\n"
    "}\n";

// Names and types must match the vertex stage's `out` variables, or the program will not link.
const char* FRAGMENT_PRELUDE =
    "in vec2 UV;\n"
    "in vec4 COLOR;\n"
    "out vec4 FRAG_COLOR;\n";

// Must list each uniform of `COMMON_PRELUDE`; one left out would show up as a material parameter
// in `read_uniforms()`.
const std::string_view BUILT_INS[] = {"PROJECTION", "TIME", "SCREEN_SIZE", "TEXTURE",
                                      "TEXTURE_PIXEL_SIZE"};

// One stage's text: the engine's declarations, then `#line` so that compiler messages name the
// file's own line numbers.
std::string stage_source(const char* prelude, const std::string& shared, int shared_line,
                         const std::string& body, int body_line) {
    std::string s = COMMON_PRELUDE;
    s += prelude;
    // In GLSL 3.30 the line after `#line N` counts as line N, so the prelude's own lines do not
    // shift the numbers.
    if (!shared.empty()) s += "#line " + std::to_string(shared_line) + "\n" + shared;
    s += "#line " + std::to_string(body_line) + "\n" + body;
    return s;
}

// Returns a shader object the caller must delete, or 0 after logging the compiler's message; GL
// never uses 0 for a real shader.
GLuint compile(GLenum stage, const std::string& source, const std::string& name) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::error("Shader [%s] %s stage does not compile:\n%s", name,
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

bool Shader::Uniform::is_sampler() const {
    return type == GL_SAMPLER_2D;
}

std::shared_ptr<Shader> Shader::load(const std::filesystem::path& path) {
    std::string problem;
    auto text = Files::read_text(path, MAX_FILE_BYTES, problem);
    if (!text) {
        Log::error("Cannot read the shader [%s]: %s", path.string(), problem);
        return nullptr;
    }
    return from_source(*text, path.stem().string());
}

// Walks the text once, appending each line to whichever part `current` points at, then builds both
// stages and links them.
std::shared_ptr<Shader> Shader::from_source(std::string_view source, const std::string& name) {
    if (Window::current_context_id() == 0) {
        Log::error("No GL context for the shader [%s]", name);
        return nullptr;
    }
    // Split at `#section` lines, remembering where each part starts in the file.
    std::string shared, vertex, fragment;
    int shared_line = 1, vertex_line = 1, fragment_line = 1;
    std::string* current = &shared;
    bool has_sections = false;
    int line_no = 0;
    size_t pos = 0;
    // `<=` lets the text after a final newline count as one more, empty line. For "a\nb" (size 3)
    // `pos` goes 0, 2, 4 and the loop ends after two lines.
    while (pos <= source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos) end = source.size();
        std::string_view line = source.substr(pos, end - pos);
        ++line_no;
        if (line.starts_with("#section")) {
            // 8 is the length of `#section`. Trimming blanks and a trailing `\r` lets files with
            // Windows line endings match too.
            std::string_view kind = line.substr(8);
            while (!kind.empty() && (kind.front() == ' ' || kind.front() == '\t'))
                kind.remove_prefix(1);
            while (!kind.empty() && (kind.back() == ' ' || kind.back() == '\r'))
                kind.remove_suffix(1);
            has_sections = true;
            if (kind == "vertex") {
                current = &vertex;
                vertex_line = line_no + 1;
            } else if (kind == "fragment") {
                current = &fragment;
                fragment_line = line_no + 1;
            } else {
                Log::error("Shader [%s] line %d: unknown section [%s]", name, line_no,
                           std::string(kind));
                return nullptr;
            }
        } else {
            current->append(line);
            current->push_back('\n');
        }
        pos = end + 1;
    }
    // Without markers everything was gathered in `shared`. It moves to the fragment stage, and the
    // clear keeps it out of the vertex stage; `fragment_line` is still 1, which is right for a
    // whole file.
    if (!has_sections) {
        fragment = std::move(shared);
        shared.clear();
    }
    if (fragment.empty()) {
        Log::error("Shader [%s] has no fragment stage", name);
        return nullptr;
    }
    // The shared text goes into the vertex stage even when the default body is used.
    std::string vs = vertex.empty()
                         ? stage_source(VERTEX_PRELUDE, shared, shared_line, DEFAULT_VERTEX_BODY, 1)
                         : stage_source(VERTEX_PRELUDE, shared, shared_line, vertex, vertex_line);
    std::string fs = stage_source(FRAGMENT_PRELUDE, shared, shared_line, fragment, fragment_line);

    // The constructor is private, so `std::make_shared` cannot be used here.
    std::shared_ptr<Shader> shader(new Shader());
    shader->name_ = name;
    if (!shader->_link(vs, fs)) return nullptr;
    return shader;
}

bool Shader::_link(const std::string& vertex, const std::string& fragment) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, name_);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name_);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    // The id and context are stored before linking, so that when linking fails the destructor
    // still deletes the program.
    program_ = glCreateProgram();
    context_ = Window::current_context_id();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // GL only marks an attached shader for deletion; it goes away together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        Log::error("Shader [%s] does not link:\n%s", name_, log);
        return false;
    }
    read_uniforms();
    return true;
}

void Shader::read_uniforms() {
    // A uniform the linker dropped as unused gives -1, which GL's `glUniform*` calls silently
    // ignore.
    projection_ = glGetUniformLocation(program_, "PROJECTION");
    time_ = glGetUniformLocation(program_, "TIME");
    screen_size_ = glGetUniformLocation(program_, "SCREEN_SIZE");
    texture_ = glGetUniformLocation(program_, "TEXTURE");
    texture_pixel_size_ = glGetUniformLocation(program_, "TEXTURE_PIXEL_SIZE");

    GLint count = 0;
    glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buf[256];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program_, static_cast<GLuint>(i), sizeof buf, &len, &size, &type, buf);
        Uniform u;
        u.name.assign(buf, len);
        bool built_in = false;
        for (std::string_view b : BUILT_INS) built_in = built_in || u.name == b;
        if (built_in) continue;
        u.type = type;
        u.location = glGetUniformLocation(program_, u.name.c_str());
        // Members of a uniform block are active but have no location, so they cannot be set one by
        // one and are left out.
        if (u.location < 0) continue;
        // The values the program starts with are the file's initializers.
        if (type == GL_INT || type == GL_BOOL || type == GL_SAMPLER_2D)
            glGetUniformiv(program_, u.location, u.default_ints);
        else
            glGetUniformfv(program_, u.location, u.default_floats);
        // Samplers, ints and bools fill `default_ints` and other types `default_floats`, where 16
        // floats hold a mat4.
        parameters_.push_back(std::move(u));
    }
}

// Linear search by exact name, null when absent. The pointer stays valid as long as the shader,
// since the list is filled once while linking.
const Shader::Uniform* Shader::find_parameter(std::string_view name) const {
    for (const Uniform& u : parameters_)
        if (u.name == name) return &u;
    return nullptr;
}

Shader::~Shader() {
    // Program ids are per context; with another one current, the same number could name an
    // unrelated object.
    if (program_ && context_ == Window::current_context_id()) glDeleteProgram(program_);
}

}  // namespace engine
