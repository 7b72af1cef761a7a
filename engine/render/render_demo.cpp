/*
 * Builds a small scene once in ready and animates it from a single clock. process advances the
 * clock, fits the camera to the viewport and hands the ball's material a new rotation; draw paints
 * the table and shapes from the same clock. The camera and ball pointers stay null until ready has
 * run, so process checks them first.
 */
#include "engine/render/render_demo.h"

#include <cmath>
#include <vector>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/cpu_particles_2d.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_2d.h"

namespace engine {

namespace {

// A smiling face on an orange ball, painted pixel by pixel: the demo ships no pictures.
Image paint_face(int size) {
    // A hex string that does not parse falls back to a plain colour, so painting goes on.
    const Color ball = Color::from_hex("#e8663a").value_or(Color::white());
    const Color skin = Color::from_hex("#ffd34d").value_or(Color::white());
    const Color ink = Color::from_hex("#3b2418").value_or(Color::black());
    Image img(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Maps pixel centres to -1..1 on both axes with y down. At size 256, x = 0 gives 0.5 /
            // 256 * 2 - 1, about -0.996, so the face stays symmetric.
            Vec2 p{(x + 0.5f) / size * 2 - 1, (y + 0.5f) / size * 2 - 1};
            Color c = ball;
            float r = p.length();
            if (r < 0.62f) c = skin;
            // The eyes are two small discs mirrored about x = 0, above the centre because y is
            // negative there.
            bool eye = Vec2(p.x - 0.22f, p.y + 0.17f).length() < 0.09f ||
                       Vec2(p.x + 0.22f, p.y + 0.17f).length() < 0.09f;
            float mouth = Vec2(p.x, p.y - 0.02f).length();
            // The smile is the part of a thin ring that lies below y = 0.1.
            bool smile = p.y > 0.1f && mouth > 0.33f && mouth < 0.42f;
            if (eye || smile) c = ink;
            // Later tests win over earlier ones: ink covers skin, and this darker rim covers the
            // border between skin and ball.
            if (r > 0.62f && r < 0.66f) c = ball.darkened(0.25f);
            img.set_pixel(x, y, c);
        }
    }
    return img;
}

}  // namespace

RenderDemo::RenderDemo() : Node2D("RenderDemo") {}

void RenderDemo::ready() {
    camera_ = &add_child<Camera2D>();

    // Without a renderer the ball is still added but gets no texture or material, and process then
    // skips its spin.
    Renderer* renderer = Renderer::current();
    auto& ball = add_child<Sprite2D>("Ball");
    ball.set_position({0, 20});
    ball.set_z_index(1);
    if (renderer) {
        ball.set_texture(Texture::from_image(paint_face(256)));
        // new_material returns null when the shader did not load; the ball then keeps its plain
        // texture.
        if (MaterialPtr m = renderer->new_material("ball")) {
            m->set_shader_parameter("tex", ball.get_texture());
            ball.set_material(m);
        }
    }
    ball.set_scale({1.1f, 1.1f});
    ball_ = &ball;

    auto& sparks = add_child<CPUParticles2D>();
    sparks.set_position({0, -150});
    sparks.set_seed(3);
    sparks.amount = 48;
    sparks.lifetime = 1.4;
    sparks.direction = {0, -1};
    sparks.spread = 60.0f;
    sparks.initial_velocity_min = 120.0f;
    sparks.initial_velocity_max = 260.0f;
    sparks.gravity = {0, 300};
    sparks.emission_shape = CPUParticles2D::EmissionShape::SPHERE;
    sparks.emission_sphere_radius = 20.0f;
    sparks.scale_amount_min = 4.0f;
    sparks.scale_amount_max = 9.0f;
    sparks.angle_max = 90.0f;
    sparks.angular_velocity_min = -180.0f;
    sparks.angular_velocity_max = 180.0f;
    Gradient ramp(Color(1, 0.95f, 0.6f), Color(1, 0.3f, 0.1f, 0));
    // Goes between the two end stops, so the ramp runs pale yellow, orange at half-way, then red
    // fading to alpha 0.
    ramp.add_stop(0.5f, Color(1, 0.7f, 0.2f, 0.9f));
    sparks.color_ramp = ramp;
    // Sampled halfway, this curve gives 1 + (0.2 - 1) * 0.5 = 0.6.
    sparks.scale_curve = Curve(1.0f, 0.2f);

    // A screen-space strip that stays put whatever the camera does.
    class Banner : public Node2D {
    public:
        void draw(Renderer& r) override {
            // The strip spans x 16 to 376. The six discs sit 52 apart, from x = 48 to 308, with
            // hues a sixth of the circle apart.
            r.draw_rounded_rect({16, 16, 360, 56}, 14.0f, Color(0, 0, 0, 0.45f));
            for (int i = 0; i < 6; ++i)
                r.draw_circle({48.0f + i * 52.0f, 44}, 14, Color::from_hsv(i / 6.0f, 0.7f, 1));
        }
    };
    add_child<CanvasLayer>().add_child<Banner>();
}

void RenderDemo::process(double delta) {
    time_ += delta;
    if (camera_) {
        Vec2 size = camera_->get_viewport_size();
        // The smaller ratio keeps the whole layout in view: 1920x1080 gives a zoom of 1.5, while
        // 1280x1024 gives min(1, 1.42) = 1 and leaves spare height.
        float zoom = std::min(size.x / WIDTH, size.y / HEIGHT);
        camera_->set_zoom({zoom, zoom});
    }
    if (ball_ && ball_->get_material()) {
        float t = static_cast<float>(time_);
        // A steady turn about y with slower, smaller swings about x and z. The swing rates differ,
        // so the motion does not visibly repeat soon.
        Basis spin = Basis::from_axis_angle({0, 1, 0}, t * 1.3f)
                         .rotated({1, 0, 0}, 0.35f * std::sin(t * 0.9f))
                         .rotated({0, 0, 1}, 0.2f * std::sin(t * 1.7f));
        // Passed as three vectors on the ball itself rather than set on the material.
        ball_->set_instance_shader_parameter("rotation_x", spin.x);
        ball_->set_instance_shader_parameter("rotation_y", spin.y);
        ball_->set_instance_shader_parameter("rotation_z", spin.z);
    }
}

void RenderDemo::draw(Renderer& r) {
    // The table: a felt panel with a rail.
    r.draw_rounded_rect({-600, -330, 1200, 660}, 48.0f, Color::from_rgba8(92, 54, 32));
    // The felt is inset by 30 on each side, which leaves the first panel showing as the rail.
    r.draw_rounded_rect({-570, -300, 1140, 600}, 26.0f, Color::from_rgba8(24, 110, 72));
    r.draw_rounded_rect_outline({-570, -300, 1140, 600}, 26.0f, Color(0, 0, 0, 0.25f), 6.0f);
    const Vec2 pockets[] = {{-560, -290}, {0, -300}, {560, -290},
                            {-560, 290},  {0, 300},  {560, 290}};
    for (Vec2 p : pockets) r.draw_circle(p, 26, Color::from_rgba8(16, 16, 16));

    // Shapes on the left.
    float t = static_cast<float>(time_);
    r.draw_circle({-420, -160}, 46, Color::from_hsv(0.58f, 0.7f, 0.95f));
    r.draw_ring({-420, -160}, 54, 62, Color(1, 1, 1, 0.8f));
    // Both ends advance at 2 radians a second, so the sweep stays 1.4 * PI, or 252 degrees, while
    // the arc turns.
    r.draw_arc({-420, 10}, 50, t * 2.0f, t * 2.0f + PI * 1.4f, 10, Color(1, 0.85f, 0.2f));
    std::vector<Vec2> star;
    // Ten directions 36 degrees apart with radii 60 and 24 in turn give a five-pointed star.
    // Starting at -PI / 2 puts the first tip at the top, since y runs down.
    for (int i = 0; i < 10; ++i)
        star.push_back(Vec2{-420, 170} +
                       Vec2::from_angle(-PI / 2 + i * PI / 5) * (i % 2 ? 24.0f : 60.0f));
    r.draw_polygon(star, Color(0.95f, 0.35f, 0.55f));

    // A wave with a colour gradient on the right.
    std::vector<Vec2> wave;
    std::vector<Color> colors;
    // 41 points make 40 segments, from x = 250 to 530, and i / 40 reaches exactly 1 on the last so
    // the gradient ends on its full colour.
    for (int i = 0; i <= 40; ++i) {
        float x = 250.0f + i * 7.0f;
        wave.push_back({x, -150.0f + 40.0f * std::sin(i * 0.35f + t * 3.0f)});
        colors.push_back(Color(0.2f, 0.8f, 1.0f).lerp(Color(1.0f, 0.3f, 0.8f), i / 40.0f));
    }
    r.draw_polyline_colors(wave, colors, 12.0f);
    r.draw_rounded_rect({260, 40, 260, 180}, 24.0f, Color(1, 1, 1, 0.12f));
    r.draw_rounded_rect_outline({260, 40, 260, 180}, 24.0f, Color(1, 1, 1, 0.7f), 3.0f);
    r.draw_line({290, 130}, {490, 130}, Color(1, 1, 1, 0.9f), 2.0f);

    // The ball's shadow, under it.
    r.draw_circle({18, 48}, 148, Color(0, 0, 0, 0.3f));
}

}  // namespace engine
