/*
 * Tests the shader checker in two parts: finding the uniforms a shader's text declares, and
 * compiling a folder of shaders to name the faulty ones. The second part needs a live GL context,
 * which a small headless window provides.
 */
#include "game/dev/shader_checker.h"

#include "engine/render/window.h"
#include "tests/game/support/content_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace game {
namespace {

TEST(ShaderChecker, DeclaredParametersAreTheFilesOwnUniforms) {
    // The uniforms in the line comment and the block comment must be ignored. The others check
    // that a default value, a precision word and an array size do not end up in the name.
    const std::string text = R"(// uniform float in_a_comment;
uniform sampler2D tex;
uniform vec3 rotation_x = vec3(1.0, 0.0, 0.0);
uniform highp float fade;
/* uniform vec2 hidden; */
uniform vec4 colors[4];
void main() { FRAG_COLOR = texture(tex, UV); }
)";
    EXPECT_EQ(ShaderChecker::declared_parameters(text),
              (std::vector<std::string>{"tex", "rotation_x", "fade", "colors"}));
}

TEST(ShaderChecker, NamesTheShadersThatFailAndPassesTheRest) {
    auto window = engine::Window::open({"shaders", 16, 16, /*headless=*/true});
    ASSERT_NE(window, nullptr) << "no offscreen GL context";
    testing_support::ContentFolder folder;
    auto write = [&](const char* name, const char* text) {
        // The stream is a temporary, so the file is flushed and closed before the checker reads
        // it.
        std::ofstream(folder.path / name) << text;
    };
    write("a_good.glsl",
          "uniform float fade = 1.0;\n"
          "void main() { FRAG_COLOR = COLOR * fade; }\n");
    write("b_broken.glsl", "void main() { FRAG_COLOR = nothing_declared; }\n");
    write("c_unused.glsl",
          "uniform float fade = 1.0;\nuniform float forgotten;\n"
          "void main() { FRAG_COLOR = COLOR * fade; }\n");
    // Without the .glsl ending it is not tried, so three files are checked, not four.
    write("notes.txt", "not a shader");
    std::vector<std::string> said;
    ShaderChecker::Result result = ShaderChecker::check_folder(
        folder.path, [&](const std::string& line) { said.push_back(line); });
    EXPECT_EQ(result.checked, 3);
    ASSERT_EQ(result.culprits.size(), 2u);
    EXPECT_NE(result.culprits[0].find("b_broken.glsl does not compile"), std::string::npos)
        << result.culprits[0];
    // The shader compiles, but nothing uses "forgotten", so the GL compiler removes it and a value
    // set for it would have no effect.
    EXPECT_NE(result.culprits[1].find("c_unused.glsl parameter=forgotten was dropped"),
              std::string::npos)
        << result.culprits[1];
    ASSERT_FALSE(said.empty());
    // Each file is announced before it is loaded, and a_good.glsl comes first by name.
    EXPECT_EQ(said[0], ">>> LOADING " + (folder.path / "a_good.glsl").string());
}

}  // namespace
}  // namespace game
