/*
 * Runs a floating number from its set-up to its own removal from the tree. Piecewise linear curves
 * turn its age into size and opacity, process moves, spins and ages it, and draw paints the
 * square, the number and the caption. The age is not stored: it is 1 minus ttl, so resetting ttl
 * restarts the whole life. The static count follows the node's entry into the tree and its exit.
 * Set the position before setup_display, because a score's drift direction is worked out from it
 * there.
 */
#include "game/ui/score_display.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/services/global.h"
#include "game/table/camera.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr int NUMBER_FONT_SIZE = 34;
constexpr int CAPTION_FONT_SIZE = 16;
constexpr float CAPTION_GAP = 8.0f;
constexpr float CAPTION_PAD = 8.0f;
const Color MONEY_TEXT = Color::from_rgba8(74, 50, 26);

struct CurvePoint {
    float at;
    float value;
};

/// Piecewise linear through the points, flat beyond the ends.
float sample(std::span<const CurvePoint> points, float age) {
    // Needs at least one point. Returning here also guarantees that the loop has a point before
    // the age to start from.
    if (age <= points.front().at) return points.front().value;
    for (size_t i = 1; i < points.size(); ++i) {
        if (age > points[i].at) continue;
        const CurvePoint& a = points[i - 1];
        const CurvePoint& b = points[i];
        // The age is above a.at and at most b.at here, so the divisor is positive. At age 0.06
        // SCALE_CURVE gives halfway from 0 to 1.25, which is 0.625.
        return engine::lerpf(a.value, b.value, (age - a.at) / (b.at - a.at));
    }
    return points.back().value;
}

constexpr std::array<CurvePoint, 5> SCALE_CURVE{
    {{0.0f, 0.0f}, {0.12f, 1.25f}, {0.3f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.7f}}};
constexpr std::array<CurvePoint, 4> REDISPLAY_CURVE{
    {{0.0f, 1.4f}, {0.15f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.7f}}};
constexpr std::array<CurvePoint, 3> ALPHA_CURVE{{{0.0f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}}};

}  // namespace

ScoreDisplay::ScoreDisplay() : engine::Node2D("ScoreDisplay") {
    set_scale({0.0f, 0.0f});
}

void ScoreDisplay::enter_tree() {
    ++active_;
    // Gives the number its draw order before its first process step.
    update_order();
}

void ScoreDisplay::exit_tree() {
    --active_;
}

float ScoreDisplay::scale_over_time(float age) {
    return sample(SCALE_CURVE, age);
}

float ScoreDisplay::scale_over_time_redisplay(float age) {
    return sample(REDISPLAY_CURVE, age);
}

float ScoreDisplay::alpha_over_time(float age) {
    return sample(ALPHA_CURVE, age);
}

void ScoreDisplay::setup_display(int64_t value, const std::string& text2, double scale,
                                 bool vertical, Color color, const std::string& append_string) {
    square_color = color;
    // Perceived brightness, with green weighing most: pure green gives 0.7152 and takes the dark
    // label, pure red gives 0.2126 and takes the light one.
    const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    label_used = luminance > 0.5f ? LabelStyle::MONEY : LabelStyle::SCORE;
    scale_mod = scale;
    // Stays at zero size until process takes the size from the curve.
    set_scale({0.0f, 0.0f});
    text = rules::format_number(value, 4, 0) + append_string;
    // Kept as a key; draw translates it each time.
    caption = text2;
    // Money rises; a score heads for the middle of the table, away from the rail it fell at.
    impulse = vertical ? Vec2{0.0f, -DRIFT_SPEED} : (-get_position()).normalized() * DRIFT_SPEED;
    rotate_impulse = SPIN;
}

void ScoreDisplay::redisplay(int64_t value, const std::string& append_string) {
    redisplaying = true;
    text = rules::format_number(value, 4, 0) + append_string;
    // Puts the age back to 0, so the redisplay curve and the fade both start over. The drift, the
    // caption and scale_mod carry on as they were.
    ttl = LIFETIME;
    rotate_impulse = REDISPLAY_SPIN;
}

void ScoreDisplay::process(double delta) {
    translate(impulse * static_cast<float>(delta));
    // The spin is per frame, as the square's look was tuned.
    square_rotation += rotate_impulse / 1000.0f;
    // DRIFT_KEEP is meant for 1/60 s, so the exponent fits it to the real frame time: a frame of
    // 1/30 s keeps 0.9 squared, 0.81.
    const float keep = static_cast<float>(std::pow(DRIFT_KEEP, 60.0 * delta));
    impulse = impulse * keep;
    rotate_impulse *= keep;

    ttl -= delta;
    const float age = static_cast<float>(std::clamp(1.0 - ttl, 0.0, 1.0));
    // With a scale_mod of 1 the number settles at half size, and a new one peaks at 0.625.
    const float size = static_cast<float>(0.5 * scale_mod) *
                       (redisplaying ? scale_over_time_redisplay(age) : scale_over_time(age));
    set_scale({size, size});
    set_modulate(Color::white().with_alpha(alpha_over_time(age)));
    update_order();
    // ttl may stay below zero for further steps, so the check keeps the deletion from being queued
    // twice.
    if (ttl <= 0.0 && !is_queued_for_deletion()) queue_free();
}

void ScoreDisplay::update_order() {
    // Younger numbers, and numbers lower on the screen, draw on top.
    const float age = static_cast<float>(std::clamp(1.0 - ttl, 0.0, 1.0));
    float below_centre = 0.0f;
    // Without a camera the age alone decides the order.
    if (const Camera* camera = Global::get().camera().get())
        below_centre = get_position().y - camera->position().y;
    // At age 0.5 and 200 units below the camera this gives 500 - 50 + 20 = 470.
    set_z_index(static_cast<int>(std::lround(500.0f - 100.0f * age + below_centre / 10.0f)));
}

void ScoreDisplay::draw(engine::Renderer& r) {
    const float half = SQUARE_SIZE * 0.5f;
    std::array<Vec2, 4> corners{};
    // Unrotated, the corners lie at 45, 135, 225 and 315 degrees. The factor of root two makes
    // SQUARE_SIZE the side and not the diagonal, so they fall at 28 units either way.
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = Vec2::from_angle(square_rotation + engine::PI * (0.25f + 0.5f * i)) *
                     (half * std::sqrt(2.0f));
    r.draw_polygon(corners, square_color);

    const bool money = label_used == LabelStyle::MONEY;
    TableText::draw_centered(r, text, {}, NUMBER_FONT_SIZE, money ? MONEY_TEXT : Color::white());
    if (caption.empty()) return;
    const std::string shown = engine::TranslationServer::get().translate(caption);
    const Vec2 size = TableText::measure(shown, CAPTION_FONT_SIZE);
    // The square's lower edge, the gap, then half the text height: text 20 high is centred at 28 +
    // 8 + 10 = 46. The square's spin does not move it.
    const Vec2 centre{0.0f, half + CAPTION_GAP + size.y * 0.5f};
    // CAPTION_PAD goes on each side but only half of it above and below; the corner radius of half
    // the height then rounds the ends fully.
    const Vec2 panel = size + Vec2{2.0f * CAPTION_PAD, CAPTION_PAD};
    r.draw_rounded_rect({centre - panel * 0.5f, panel}, panel.y * 0.5f, square_color);
    TableText::draw_centered(r, shown, centre, CAPTION_FONT_SIZE,
                             money ? Color::black() : Color::white());
}

}  // namespace game
