/*
 * Plays the burst as a function of elapsed time. The constructor fixes the timing and adds the
 * particles, on_play picks fresh start angles, _animate turns the time into ring and spark values,
 * and draw reads those without changing them. duration repeats the starts and lengths written in
 * _animate, so a change to one needs the same change in the other.
 */
#include "game/effects/ring_burst.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "game/effects/effect_textures.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Ease;
using engine::Transition;

}  // namespace

RingBurst::Timing RingBurst::timing(Variant variant, int level) {
    switch (variant) {
        case Variant::UPGRADE_EFFECT:
            // Level 2 gives a factor of 0.4, scale 3 and no spark; level 3 gives 1.4, scale 4 and
            // a spark. Level 1 would give -0.6 and is clamped to 0, which draw takes as nothing to
            // show.
            return {.f = std::max(0.0, 0.4 + (level - 2)),
                    .scale = 3.0f + static_cast<float>(level - 2),
                    .spark = level > 2};
        case Variant::UPGRADE_EFFECT2:
            return {.f = 0.5, .scale = 3.0f};
        case Variant::UPGRADE_EFFECT3:
            return {.f = 1.2, .scale = 4.0f, .spark = true};
        case Variant::SIMPLE_SHOCKWAVE:
            return {.f = 1.0, .scale = 4.0f, .particles_delay = 0.1};
    }
    return {};
}

RingBurst::RingBurst(std::string name, Variant variant, int level, Looks looks)
    : Effect(std::move(name)), timing_(timing(variant, level)), looks_(std::move(looks)) {
    for (const ParticleLook& look : looks_.particles) add_particles(look, timing_.particles_delay);
}

double RingBurst::duration() const {
    double f = timing_.f;
    if (f <= 0.0) return 0.0;
    // Each term is the start plus the length of one window in _animate. Below a factor of 1 the
    // fade ends last (0.5 gives 0.3 s); above 1 the growth does (1.2 gives 0.48 s).
    double ring = std::max({0.4 * f, 0.05 + 0.32 * f, 0.05 + 0.3 * f, 0.2 + 0.2 * f});
    return timing_.spark ? std::max(ring, 0.2) : ring;
}

void RingBurst::on_play() {
    engine::Random& random = engine::Random::shared();
    spark_start_angle_ = random.randf_range(0.0f, 6.0f);
    ring_start_angle_ = random.randf_range(0.0f, 2.0f);
}

void RingBurst::_animate(double t) {
    double f = timing_.f;
    float S = timing_.scale;
    if (timing_.spark) {
        float grow = _progress(t, 0.0, 0.2, Transition::CUBIC, Ease::OUT);
        float fade = _progress(t, 0.0, 0.1, Transition::CUBIC, Ease::OUT);
        spark_scale_ = grow * 0.5f * static_cast<float>(f);
        // Starts above 1 when the factor is over 0.5, for example 2.4 at 1.2; draw caps it at 1,
        // so the flash stays at full strength for a moment before it dims.
        spark_alpha_ = 2.0f * static_cast<float>(f) * (1.0f - fade);
    }
    ring_scale_ = 0.01f + (S - 0.01f) * _progress(t, 0.0, 0.4 * f, Transition::CUBIC, Ease::OUT);
    inner_radius_ = 0.21f + 0.05f * _progress(t, 0.05, 0.32 * f, Transition::CUBIC, Ease::IN);
    bump_ = 0.03f - 0.015f * _progress(t, 0.05, 0.3 * f, Transition::QUAD, Ease::IN);
    white_ = _progress(t, 0.2, 0.2 * f, Transition::QUAD, Ease::IN_OUT);
    ring_alpha_ = 1.0f - _progress(t, 0.2, 0.2 * f, Transition::QUAD, Ease::IN_OUT);
    // The turn ends at about 0.63 whatever the start, so a start above that turns the ring the
    // other way.
    ring_angle_ =
        ring_start_angle_ + (0.2f * engine::PI - ring_start_angle_) * _progress(t, 0.0, 0.4 * f);
}

void RingBurst::draw(engine::Renderer& renderer) {
    if (timing_.f <= 0.0 || is_done()) return;
    float size = SIZE * ring_scale_;
    float inner = inner_radius_ * size;
    // The bump is half the band's thickness. A finished ring of scale 3 has a size of 120 and a
    // band from 31.2 to 34.8.
    float outer = (inner_radius_ + 2.0f * bump_) * size;
    engine::Color tint = looks_.ring.lerp(engine::Color::white(), white_);
    float a = std::clamp(ring_alpha_, 0.0f, 1.0f);
    renderer.set_blend_mode(engine::BlendMode::ADD);
    // A soft halo either side of the band, then the band, then bright arcs that turn with it.
    renderer.draw_ring({}, std::max(0.0f, inner - 3.0f), outer + 4.0f, tint.with_alpha(0.25f * a));
    renderer.draw_ring({}, inner, outer, tint.with_alpha(0.9f * a));
    float arc_radius = (inner + outer) * 0.5f;
    for (int i = 0; i < 3; ++i) {
        // Three arcs of 0.9 radians begin a third of a turn apart, leaving gaps that make the
        // rotation visible.
        float start = ring_angle_ + static_cast<float>(i) * engine::TAU / 3.0f;
        renderer.draw_arc({}, arc_radius, start, start + 0.9f, std::max(1.0f, outer - inner),
                          engine::Color(1, 1, 1, 0.8f * a));
    }
    if (timing_.spark && spark_alpha_ > 0.0f) {
        // A four-pointed flash at the centre.
        float r = 60.0f * spark_scale_;
        float w = r * 0.18f;
        engine::Color c = engine::Color(1, 1, 1, std::min(1.0f, spark_alpha_));
        // Two thin rhombi at right angles make the four points.
        for (int i = 0; i < 2; ++i) {
            engine::Vec2 along =
                engine::Vec2::from_angle(spark_start_angle_ + i * engine::PI / 2) * r;
            engine::Vec2 across =
                engine::Vec2::from_angle(spark_start_angle_ + i * engine::PI / 2 + engine::PI / 2) *
                w;
            engine::Vec2 points[4] = {along, across, -along, -across};
            renderer.draw_polygon(points, c);
        }
        renderer.draw_circle({}, w * 1.6f, looks_.ring.lerp(c, 0.5f));
    }
    // The early return above comes before the blend mode is changed, so both ways out leave it as
    // it should be for later drawing.
    renderer.set_blend_mode(engine::BlendMode::MIX);
}

}  // namespace game
