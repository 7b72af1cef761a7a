// The retro-screen overlay's shader: scan lines on the even rows and darker corners, and no
// write to the pixels it leaves as they are.

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/render_target.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

using CrtShaderTest = RenderFixture;

TEST_F(CrtShaderTest, DarkensTheScanRowsAndCornersAndWritesNothingElse) {
    MaterialPtr crt = renderer->new_material("crt");
    ASSERT_NE(crt, nullptr);
    auto target = RenderTarget::create(W, H);
    ASSERT_NE(target, nullptr);
    const Color background(0.8f, 0.6f, 0.4f, 1.0f);
    begin();
    renderer->push_target(*target, background);
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    renderer->draw_fullscreen_quad(crt);
    renderer->flush();
    glEndQuery(GL_SAMPLES_PASSED);
    Image img = renderer->read_pixels();
    renderer->pop_target();
    GLuint written = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &written);
    glDeleteQueries(1, &query);

    EXPECT_LT(img.get_pixel(W / 2, H / 2).r, background.r - 0.01f);  // an even row
    EXPECT_EQ(img.get_pixel(W / 2, H / 2 + 1), Color::from_rgba8(204, 153, 102));
    EXPECT_LT(img.get_pixel(0, 1).r, background.r - 0.1f);  // a corner
    // Every even row and the corners of the odd ones: between a half and seven tenths.
    EXPECT_GT(written, W * H / 2u);
    EXPECT_LT(written, static_cast<GLuint>(W * H * 0.7));
}

}  // namespace
}  // namespace engine::testing
