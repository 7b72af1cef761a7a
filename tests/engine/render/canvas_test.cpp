#include "engine/render/canvas_renderer.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene_tree.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/line_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/sub_viewport.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

const Color RED(1, 0, 0), GREEN(0, 1, 0), BLUE(0, 0, 1), BLACK(0, 0, 0);

/// A square of one colour centred on its node.
class Square : public Node2D {
public:
    Square(Color c, float half = 10) : color(c), half(half) {}
    void draw(Renderer& r) override { r.draw_rect({-half, -half, 2 * half, 2 * half}, color); }
    Color color;
    float half;
};

/// A square that can say it is opaque, as a panel over a backdrop does.
class Cover : public Square {
public:
    using Square::Square;
    std::optional<Rect2> get_opaque_rect() const override {
        if (!claims) return std::nullopt;
        return Rect2{-half, -half, 2 * half, 2 * half};
    }
    bool claims = true;
};

/// A wall of plain strips with edges off the pixel grid, as a backdrop draws its bands.
class Strips : public Node2D {
public:
    void draw(Renderer& r) override {
        for (int i = 0; i < 8; ++i)
            r.draw_rect({i * 16.3f, 0.0f, 16.3f, 96.0f}, Color(i / 8.0f, 0.5f, 1.0f - i / 8.0f));
    }
};

class CanvasTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        canvas = std::make_unique<CanvasRenderer>(*renderer, tree);
        canvas->set_viewport_size(W, H);
        canvas->set_clear_color(BLACK);
    }
    void TearDown() override {
        canvas.reset();
        RenderFixture::TearDown();
    }
    Square& square(Node& parent, Color c, Vec2 at, int z = 0) {
        Square& s = parent.add_child<Square>(c);
        s.set_position(at);
        s.set_z_index(z);
        return s;
    }
    Image step() {
        tree.step(1.0 / 60.0);
        return renderer->read_pixels();
    }

    SceneTree tree;
    std::unique_ptr<CanvasRenderer> canvas;
};

TEST_F(CanvasTest, LayerNumberThenZIndexThenTreeOrderDecideWhatIsOnTop) {
    Node& root = tree.root();
    // Layers: the higher number wins whatever the tree order; the main canvas (0) is below.
    auto& top = root.add_child<CanvasLayer>();
    top.set_layer(2);
    square(top, RED, {20, 20});
    auto& below = root.add_child<CanvasLayer>();
    below.set_layer(1);
    square(below, GREEN, {20, 20});
    square(root, BLUE, {20, 20}, /*z=*/100);
    // Within the main canvas: z first, then the later sibling.
    square(root, GREEN, {60, 20}, 1);
    square(root, RED, {60, 20}, 0);
    square(root, RED, {100, 20});
    square(root, BLUE, {100, 20});
    // Relative z adds up: a child of a z=5 parent at z=-1 is still above a z=3 item.
    auto& parent = square(root, BLACK, {60, 70}, 5);
    parent.half = 0;
    Square& child = square(parent, GREEN, {0, 0}, -1);
    square(root, RED, {60, 70}, 3);

    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(20, 20), RED));
    EXPECT_TRUE(near(img.get_pixel(60, 20), GREEN));
    EXPECT_TRUE(near(img.get_pixel(100, 20), BLUE));
    EXPECT_TRUE(near(img.get_pixel(60, 70), GREEN));
    EXPECT_EQ(child.get_effective_z_index(), 4);

    // The draw order is kept for hit testing, bottom first.
    const auto& drawn = canvas->drawn_items();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.back().layer, 2);
}

TEST_F(CanvasTest, HiddenItemsSkipTheirSubtreeAndModulateIsInherited) {
    Node& root = tree.root();
    Square& hidden = square(root, RED, {20, 20});
    square(hidden, RED, {40, 0});  // at (60, 20)
    hidden.hide();
    Square& dim = square(root, Color(1, 1, 1), {20, 60});
    dim.set_modulate(Color(1, 1, 1, 0.5f));
    dim.set_self_modulate(Color(0, 0, 1));
    Node& plain = dim.add_child<Node>();     // plain nodes pass transform and modulate through
    square(plain, Color(1, 1, 1), {40, 0});  // at (60, 60)

    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(20, 20), BLACK));
    EXPECT_TRUE(near(img.get_pixel(60, 20), BLACK));
    EXPECT_TRUE(near(img.get_pixel(20, 60), Color(0, 0, 0.5f), 0.03f));        // self-modulate too
    EXPECT_TRUE(near(img.get_pixel(60, 60), Color(0.5f, 0.5f, 0.5f), 0.03f));  // not self's
    auto* grandchild = static_cast<Node2D*>(hidden.children()[0].get());
    EXPECT_FALSE(grandchild->is_visible_in_tree());
    EXPECT_EQ(grandchild->get_global_position(), Vec2(60, 20));
}

TEST_F(CanvasTest, CameraMovesTheMainCanvasButNotCanvasLayers) {
    Node& root = tree.root();
    auto& camera = root.add_child<Camera2D>();
    camera.set_position({200, 100});
    camera.set_zoom({2, 2});
    square(root, RED, {210, 100}).half = 2;  // 10 world units right of the centre: 20 pixels
    auto& hud = root.add_child<CanvasLayer>();
    hud.set_offset({5, 5});
    square(hud, GREEN, {5, 5}).half = 3;

    Image img = step();
    EXPECT_TRUE(camera.is_current());
    EXPECT_TRUE(near(img.get_pixel(W / 2 + 20, H / 2), RED));
    EXPECT_TRUE(near(img.get_pixel(W / 2 + 25, H / 2), BLACK));  // half 2 world = 4 pixels
    EXPECT_TRUE(near(img.get_pixel(10, 10), GREEN));
    Vec2 world = camera.screen_to_world({W / 2.0f + 20, H / 2.0f});
    EXPECT_NEAR(world.x, 210, 1e-3);
    EXPECT_NEAR(world.y, 100, 1e-3);
    EXPECT_EQ(camera.world_to_screen(world), Vec2(W / 2.0f + 20, H / 2.0f));

    // The offset shifts the view; a second camera made current takes over.
    camera.set_offset({10, 0});
    img = step();
    EXPECT_TRUE(near(img.get_pixel(W / 2, H / 2), RED));
    auto& other = root.add_child<Camera2D>();
    EXPECT_FALSE(other.is_current());
    other.make_current();
    EXPECT_FALSE(camera.is_current());
    EXPECT_EQ(Camera2D::current_in(tree), &other);
    other.queue_free();
    tree.step(1.0 / 60.0);
    EXPECT_EQ(Camera2D::current_in(tree), &camera);
}

TEST_F(CanvasTest, SubViewportRendersItsSubtreeWithAlpha) {
    Node& root = tree.root();
    auto& viewport = root.add_child<SubViewport>(32, 32);
    square(viewport, RED, {8, 16}).half = 8;  // the left half of the picture
    auto& shown = root.add_child<Sprite2D>();
    shown.set_texture(viewport.get_texture());
    shown.set_centered(false);
    shown.set_position({40, 40});
    canvas->set_clear_color(BLUE);

    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(44, 56), RED));   // inside the square
    EXPECT_TRUE(near(img.get_pixel(64, 56), BLUE));  // transparent part shows the background
    EXPECT_TRUE(near(img.get_pixel(8, 16), BLUE));   // not drawn on the screen itself

    Image picture = renderer->read_pixels(*viewport.get_render_target());
    EXPECT_TRUE(near(picture.get_pixel(24, 16), Color(0, 0, 0, 0)));
    EXPECT_TRUE(near(picture.get_pixel(4, 16), RED));
}

TEST_F(CanvasTest, ClipRectOfAnItemLimitsItsSubtree) {
    class Clipper : public Node2D {
    public:
        std::optional<Rect2> get_clip_rect() const override { return Rect2{0, 0, 20, 20}; }
    };
    auto& clip = tree.root().add_child<Clipper>();
    clip.set_position({30, 30});
    square(clip, GREEN, {10, 10}, 0).half = 20;  // overflows the clip on every side
    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(40, 40), GREEN));
    EXPECT_TRUE(near(img.get_pixel(25, 40), BLACK));
    EXPECT_TRUE(near(img.get_pixel(55, 55), BLACK));
}

TEST_F(CanvasTest, ClipPolygonOfAnItemFollowsItsTransform) {
    class Diamond : public Node2D {
    public:
        std::vector<Vec2> get_clip_polygon() const override {
            return {{0, -20}, {20, 0}, {0, 20}, {-20, 0}};
        }
    };
    auto& clip = tree.root().add_child<Diamond>();
    clip.set_position({64, 48});
    clip.set_scale({2, 2});
    square(clip, GREEN, {0, 0}).half = 40;
    square(tree.root(), RED, {10, 10}).half = 5;  // outside the diamond's subtree: not clipped
    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(64, 48), GREEN));
    EXPECT_TRUE(near(img.get_pixel(64 + 35, 48), GREEN));  // within the scaled diamond
    EXPECT_TRUE(near(img.get_pixel(64 + 30, 48 + 30), BLACK));
    EXPECT_TRUE(near(img.get_pixel(10, 10), RED));
}

TEST_F(CanvasTest, LineGradientFollowsTheLength) {
    auto& line = tree.root().add_child<Line2D>();
    line.set_points({{10, 50}, {110, 50}});
    line.set_width(6);
    line.set_gradient(Gradient(RED, BLUE));
    Image img = step();
    EXPECT_TRUE(near(img.get_pixel(12, 50), RED, 0.05f));
    EXPECT_TRUE(near(img.get_pixel(60, 50), Color(0.5f, 0, 0.5f), 0.05f));
    EXPECT_TRUE(near(img.get_pixel(108, 50), BLUE, 0.05f));
}

TEST_F(CanvasTest, OneShotParticlesBurstFallAndFinish) {
    auto& p = tree.root().add_child<CPUParticles2D>();
    p.set_position({64, 20});
    p.set_seed(7);
    p.amount = 12;
    p.lifetime = 0.5;
    p.one_shot = true;
    p.explosiveness = 1.0f;
    p.spread = 180.0f;
    p.initial_velocity_min = p.initial_velocity_max = 0.0f;
    p.gravity = {0, 200};
    p.scale_amount_min = p.scale_amount_max = 4.0f;
    p.color_ramp = Gradient(GREEN, GREEN.with_alpha(0.0f));
    int finished = 0;
    p.finished.connect(&p, [&] { ++finished; });

    tree.step(1.0 / 60.0);
    EXPECT_EQ(p.active_count(), 12);
    tree.step_frames(10);
    Image img = renderer->read_pixels();
    // Fallen under gravity: about 0.5 * 200 * (11/60)^2 = 3.4 pixels below the emitter.
    EXPECT_GT(img.get_pixel(64, 23).g, 0.2f);
    EXPECT_NEAR(img.get_pixel(64, 12).g, 0.0f, 0.01f);
    tree.step_frames(30);
    EXPECT_EQ(p.active_count(), 0);
    EXPECT_FALSE(p.is_emitting());
    EXPECT_EQ(finished, 1);
    tree.step_frames(5);
    EXPECT_EQ(finished, 1);

    p.set_emitting(true);  // a finished one-shot starts over
    tree.step(1.0 / 60.0);
    EXPECT_EQ(p.active_count(), 12);
}

TEST_F(CanvasTest, ParticlesAlignedToTheirFlightTurnAlongIt) {
    // A long thin particle flying straight down stands upright, and keeps standing once stopped.
    auto& p = tree.root().add_child<CPUParticles2D>();
    p.set_position({64, 20});
    p.amount = 1;
    p.lifetime = 2.0;
    p.one_shot = true;
    p.explosiveness = 1.0f;
    p.direction = {0, 1};
    p.spread = 0.0f;
    p.initial_velocity_min = p.initial_velocity_max = 120.0f;
    p.damping = 240.0f;
    p.gravity = {};
    p.align_to_velocity = true;
    p.color = GREEN;
    Image streak(20, 2, Color::white());
    p.texture = Texture::from_image(streak);
    tree.step_frames(40);  // stopped after half a second, 30 pixels down
    Image img = renderer->read_pixels();
    EXPECT_GT(img.get_pixel(64, 50 - 8).g, 0.5f);
    EXPECT_GT(img.get_pixel(64, 50 + 8).g, 0.5f);
    EXPECT_LT(img.get_pixel(64 + 8, 50).g, 0.1f);
}

TEST_F(CanvasTest, ContinuousParticlesSpreadTheirBirthsOverTheCycle) {
    auto& p = tree.root().add_child<CPUParticles2D>();
    p.amount = 10;
    p.lifetime = 1.0;
    p.gravity = {};
    tree.step(0.05);
    EXPECT_EQ(p.active_count(), 1);
    tree.step_frames(10, 0.05);  // 0.55 s
    EXPECT_EQ(p.active_count(), 6);
    tree.step_frames(20, 0.05);
    EXPECT_EQ(p.active_count(), 10);  // steady state: each slot reborn as it dies
    p.set_emitting(false);
    tree.step_frames(21, 0.05);
    EXPECT_EQ(p.active_count(), 0);
    // Turned back on, births pick up one slot at a time, not all the missed ones at once.
    p.set_emitting(true);
    tree.step(0.05);
    EXPECT_LE(p.active_count(), 1);
    tree.step_frames(20, 0.05);
    EXPECT_EQ(p.active_count(), 10);
}

TEST_F(CanvasTest, WhatAnOpaqueItemHidesIsNotDrawnAndThePictureStaysTheSame) {
    tree.root().add_child<Strips>();
    Cover& cover = tree.root().add_child<Cover>(GREEN, 20.0f);
    cover.set_position({60.5f, 40.25f});
    cover.set_scale({1.5f, 1.0f});
    auto draw = [this](GLuint& samples) {
        GLuint query = 0;
        glGenQueries(1, &query);
        glBeginQuery(GL_SAMPLES_PASSED, query);
        Image picture = step();
        glEndQuery(GL_SAMPLES_PASSED);
        glGetQueryObjectuiv(query, GL_QUERY_RESULT, &samples);
        glDeleteQueries(1, &query);
        return picture;
    };
    struct Case {
        const char* name;
        std::function<void()> set_up;
        bool hides;
    };
    const Case cases[] = {
        {"as it is", [] {}, true},
        {"seen through", [&] { cover.set_modulate(Color(1, 1, 1, 0.5f)); }, false},
        {"turned", [&] { cover.set_rotation(0.3f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover.set_modulate(Color::white());
        cover.set_rotation(0.0f);
        c.set_up();
        GLuint plain = 0, hidden = 0;
        cover.claims = false;
        const Image want = draw(plain);
        cover.claims = true;
        const Image got = draw(hidden);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) ASSERT_EQ(got.get_pixel(x, y), want.get_pixel(x, y));
        if (c.hides)
            EXPECT_LE(hidden, plain - 55 * 38);  // the whole pixels under the 60 x 40 cover
        else
            EXPECT_EQ(hidden, plain);
    }
}

}  // namespace
}  // namespace engine::testing
