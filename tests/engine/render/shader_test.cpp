/*
 * Builds shaders from GLSL text, sets their uniforms through ShaderMaterial, draws with the
 * fixture's renderer and judges the result by single pixels of the image read back. A drawing test
 * makes its shader and material first, then calls begin(), issues its draws and ends with frame(),
 * which returns the image. Sources that do not compile or load are checked by the null they give.
 */
#include "engine/render/shader.h"

#include <gtest/gtest.h>

#include "engine/render/shader_material.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using ShaderTest = RenderFixture;

// Both uniforms carry defaults, so a material that sets nothing draws opaque green. strength
// scales only the rgb part; alpha stays 1.
const char* TINT = R"(
uniform vec4 tint = vec4(0.0, 1.0, 0.0, 1.0);
uniform float strength = 1.0;
void main() { FRAG_COLOR = vec4(tint.rgb * strength, 1.0); }
)";

TEST_F(ShaderTest, MaterialsSetParametersAndUnsetOnesReadTheirDefault) {
    ShaderPtr shader = Shader::from_source(TINT, "tint");
    ASSERT_NE(shader, nullptr);
    ASSERT_NE(shader->find_parameter("tint"), nullptr);
    EXPECT_EQ(shader->find_parameter("TEXTURE"), nullptr);  // built-ins are not parameters

    auto red = ShaderMaterial::make(shader);
    red->set_shader_parameter("tint", Color(1, 0, 0));
    // The copy already holds the red tint, so with strength 0.5 it draws (0.5, 0, 0).
    auto half = red->duplicate();
    half->set_shader_parameter("strength", 0.5f);
    auto plain = ShaderMaterial::make(shader);

    begin();
    // plain goes last because it shares the shader with two materials that set tint: a uniform
    // value kept from an earlier draw would show as red. The rectangles start at x = 0, 40 and 80,
    // and are sampled at their centres 20, 60 and 100.
    const MaterialPtr order[] = {red, half, plain};
    for (int i = 0; i < 3; ++i) {
        renderer->set_material(order[i]);
        renderer->draw_rect({i * 40.0f, 0, 40, 40}, Color::white());
    }
    renderer->set_material(nullptr);
    renderer->draw_rect({0, 50, 40, 40}, Color(0, 0, 1));
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(20, 20), Color(1, 0, 0)));
    EXPECT_TRUE(near(img.get_pixel(60, 20), Color(0.5f, 0, 0), 0.03f));
    EXPECT_TRUE(near(img.get_pixel(100, 20), Color(0, 1, 0)));  // no red left over from before
    EXPECT_TRUE(near(img.get_pixel(20, 70), Color(0, 0, 1)));
    EXPECT_GE(renderer->stats().draw_calls, 4);  // the batcher flushed on each material change
    // The copy did not change the original.
    EXPECT_EQ(red->get_shader_parameter("strength"), nullptr);
}

TEST_F(ShaderTest, SectionedFileWithItsOwnVertexStage) {
    // shift is declared ahead of the first section but used in the vertex stage, so text before
    // the sections has to reach that stage.
    const char* source = R"(
uniform vec2 shift;
#section vertex
void main() {
    UV = VERTEX_UV;
    COLOR = VERTEX_COLOR;
    gl_Position = PROJECTION * vec4(VERTEX + shift, 0.0, 1.0);
}
#section fragment
void main() { FRAG_COLOR = COLOR; }
)";
    ShaderPtr shader = Shader::from_source(source, "shifted");
    ASSERT_NE(shader, nullptr);
    auto m = ShaderMaterial::make(shader);
    // The rectangle spans x 0 to 20 and moves by 60 to 60..80: pixel 10 stays background and pixel
    // 70 turns yellow.
    m->set_shader_parameter("shift", Vec2{60, 0});
    begin();
    renderer->set_material(m);
    renderer->draw_rect({0, 0, 20, 20}, Color(1, 1, 0));
    Image img = frame();
    EXPECT_TRUE(near(img.get_pixel(10, 10), Color(0, 0, 0)));
    EXPECT_TRUE(near(img.get_pixel(70, 10), Color(1, 1, 0)));
}

TEST_F(ShaderTest, BrokenSourceGivesNothing) {
    EXPECT_EQ(Shader::from_source("void main() { FRAG_COLOR = nonsense; }", "broken"), nullptr);
    EXPECT_EQ(Shader::from_source("#section geometry\nvoid main() {}", "odd"), nullptr);
    EXPECT_EQ(Shader::load("/nonexistent/shader.glsl"), nullptr);
    EXPECT_EQ(renderer->new_material("no_such_shader"), nullptr);
}

TEST_F(ShaderTest, FullscreenQuadCoversTheTargetWhateverTheTransform) {
    ShaderPtr shader =
        Shader::from_source("void main() { FRAG_COLOR = vec4(UV, 0.0, 1.0); }", "uv");
    ASSERT_NE(shader, nullptr);
    begin();
    // If this transform reached the quad, the corner pixels would no longer hold the UV corners.
    renderer->set_transform(Transform2D::make({500, 500}, 1.0f, {0.1f, 0.1f}));
    renderer->draw_fullscreen_quad(ShaderMaterial::make(shader));
    Image img = frame();
    // UV runs from (0, 0) at the top left to (1, 1) at the bottom right. The tolerance is needed
    // because pixels are sampled at their centres, half a pixel short of the exact corner values.
    EXPECT_TRUE(near(img.get_pixel(0, 0), Color(0, 0, 0), 0.02f));
    EXPECT_TRUE(near(img.get_pixel(W - 1, H - 1), Color(1, 1, 0), 0.02f));
    EXPECT_TRUE(near(img.get_pixel(W - 1, 0), Color(1, 0, 0), 0.02f));
}

}  // namespace
}  // namespace engine::testing
