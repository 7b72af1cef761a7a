// A ball's sphere says the middle of its disc is opaque: what lies under it there is left out,
// and the picture stays the one drawn without the claim.

#include "game/table/ball_sphere.h"

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_renderer.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/game/support/scene_services.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace engine::testing {
namespace {

/// A wall of strips with edges off the pixel grid, for the spheres to stand over.
class Wall : public Node2D {
public:
    void draw(Renderer& r) override {
        for (int i = 0; i < 8; ++i)
            r.draw_rect({i * 16.3f, 0.0f, 16.3f, 96.0f}, Color(i / 8.0f, 0.5f, 1.0f - i / 8.0f));
    }
};

/// The same sphere, claiming nothing.
class Unclaimed : public game::BallSphere {
public:
    using BallSphere::BallSphere;
    std::vector<Rect2> get_opaque_rects() const override { return {}; }
};

class BallSphereCover : public RenderFixture {
protected:
    struct Drawn {
        Image picture;
        GLuint samples = 0;
    };

    /// The wall with a turned sphere over it, set up by `set_up`, drawn in its second frame
    /// (the first makes its material).
    template <class Sphere>
    Drawn draw(const std::function<void(game::BallSphere&)>& set_up) {
        SceneTree tree;
        CanvasRenderer canvas(*renderer, tree);
        canvas.set_viewport_size(W, H);
        tree.root().add_child<Wall>();
        game::BallSphere& sphere = tree.root().add_child<Sphere>(30.0f);
        sphere.show(face_);
        sphere.set_position({60.5f, 47.25f});
        sphere.turn(Basis::from_axis_angle({0, 1, 0}, 0.7f));
        set_up(sphere);
        tree.step(1.0 / 60.0);
        Drawn out;
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_SAMPLES_PASSED, query);
        tree.step(1.0 / 60.0);
        glEndQuery(GL_SAMPLES_PASSED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &out.samples);
        glDeleteQueries(1, &query);
        out.picture = renderer->read_pixels();
        return out;
    }

    game::test::SceneServices services_;
    game::BallResourcePtr face_ = [] {
        auto face = std::make_shared<game::BallResource>();
        face->main_color = Color(0.8f, 0.2f, 0.3f);
        return face;
    }();
};

TEST_F(BallSphereCover, TheMiddleOfTheDiscHidesTheWallWhileTheSphereIsOpaque) {
    struct Case {
        const char* name;
        std::function<void(game::BallSphere&)> set_up;
        int hidden;  // at least this many of the wall's pixels left out
    };
    const Case cases[] = {
        {"as it is", [](game::BallSphere&) {}, 38 * 38},
        {"shrunk",
         [](game::BallSphere& s) {
             s.set_scale({0.4f, 0.4f});
         },
         14 * 14},
        {"seen through", [](game::BallSphere& s) { s.color = Color(1, 1, 1, 0.6f); }, 0},
        {"drawn flat", [&](game::BallSphere&) { services_.global.debug_disable_shaders = true; },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services_.global.debug_disable_shaders = false;
        const Drawn want = draw<Unclaimed>(c.set_up);
        const Drawn got = draw<game::BallSphere>(c.set_up);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(got.picture.get_pixel(x, y), want.picture.get_pixel(x, y));
        if (c.hidden > 0)
            EXPECT_LE(got.samples, want.samples - static_cast<GLuint>(c.hidden));
        else
            EXPECT_EQ(got.samples, want.samples);
    }
}

}  // namespace
}  // namespace engine::testing
