/*
 * Keeps one sticker's edit state and turns it into motion. The setters flip flags and start the
 * light streak; process eases the shown values toward those flags each frame, and draw reads the
 * results without changing them. Removal goes one way: once the removed flag is up, process does
 * nothing but shrink the sticker and then free it.
 */
#include "game/progression/customization_sticker.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/table/sticker.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// The step is capped at the whole distance, so a long frame lands on the target instead of passing
// it. At rate 16, a frame of 0.025 s covers 0.4 of the gap, and one of 0.0625 s or longer covers
// all of it.
float ease_toward(float from, float to, float rate, double delta) {
    return from + (to - from) * std::min(1.0f, rate * static_cast<float>(delta));
}

}  // namespace

CustomizationSticker::CustomizationSticker() : engine::Node2D("CustomizationSticker") {}

void CustomizationSticker::setup(const StickerLayout::Entry& entry) {
    data = entry.data;
    set_position(entry.pos);
    set_rotation(entry.rot);
}

SaveData::PlacedSticker CustomizationSticker::to_record() const {
    return {data ? data->id : std::string(), get_position().x, get_position().y, get_rotation()};
}

bool CustomizationSticker::contains_point(Vec2 holder_point) const {
    if (removed) return false;
    // Undoing the position, then the turn, brings the point into the sticker's own frame, where
    // the box is upright and reaches 64 each way, edges included.
    const Vec2 local = (holder_point - get_position()).rotated(-get_rotation());
    return std::abs(local.x) <= SIZE.x * 0.5f && std::abs(local.y) <= SIZE.y * 0.5f;
}

void CustomizationSticker::set_selected(bool selected) {
    is_selected = selected;
    start_streak(0.0f, STREAK_TIME);
    if (!selected) {
        is_deleted = false;
        AudioManager::get().play("place_sticker");
        spawn_place_effect();
    }
}

void CustomizationSticker::set_deleted(bool deleted) {
    is_deleted = deleted;
}

void CustomizationSticker::flash() {
    start_streak(0.5f, FLASH_TIME);
    spawn_place_effect();
    // Starts fully raised. Unless the sticker is held, process eases this back to 0, so a new
    // sticker settles onto the table.
    selection = 1.0f;
}

void CustomizationSticker::remove() {
    removed = true;
    is_selected = false;
    AudioManager::get().play("remove_sticker");
}

void CustomizationSticker::start_streak(float from, double time) {
    streak_ = from;
    // The rate covers what is left of the sweep in the given time: from 0.5 in 0.4 s it is 1.25 a
    // second.
    streak_rate_ = static_cast<float>((1.0 - from) / time);
}

void CustomizationSticker::spawn_place_effect() {
    EffectManager::get().spawn("place_sticker", get_global_position());
}

void CustomizationSticker::process(double delta) {
    if (removed) {
        shrink_ = ease_toward(shrink_, 0.0f, 12.0f, delta);
        set_scale({shrink_, shrink_});
        if (shrink_ < 0.05f) queue_free();
        return;
    }
    selection = is_selected ? ease_toward(selection, 1.0f, 16.0f, delta)
                            : ease_toward(selection, 0.0f, 24.0f, delta);
    // Easing can hover just above 0, so the tail is cut; at exactly 0 draw leaves the shadow out.
    if (!is_selected && selection < 0.1f) selection = 0.0f;
    if (streak_ >= 0.0f) {
        streak_ += streak_rate_ * static_cast<float>(delta);
        // Below zero means no streak, both here and in draw.
        if (streak_ > 1.0f) streak_ = -1.0f;
    }
}

void CustomizationSticker::draw(engine::Renderer& r) {
    if (!data) return;
    const float v = selection;
    const float t = static_cast<float>(Global::get().global_t() * 6.0);
    const engine::Transform2D base = r.transform();
    // The shadow stays on the cloth while the picture rises off it.
    if (v > 0.0f) {
        const float s = 1.0f + 0.02f * std::sin(t);
        r.set_transform(base * engine::Transform2D::make({4.0f, 6.0f}, 0.0f, {s, s}));
        Sticker::draw_picture(r, *data, SIZE.x, Color(0, 0, 0, 0.5f * v));
    }
    const Vec2 lift{0.0f, -10.0f * v + std::sin(t) * 2.0f * v};
    r.set_transform(base * engine::Transform2D::make(lift, 0.0f, {1.0f, 1.0f}));
    if (is_selected || removed) {
        const float grow = 1.0f + 0.05f * v;
        const Vec2 half = SIZE * 0.5f * grow;
        const Color outline = is_deleted ? Color::from_rgba8(0xe8, 0x3a, 0x3a) : Color::white();
        // Only the outline rocks with this tilt; the plain lift is set again below for the picture
        // and the streak.
        r.set_transform(base *
                        engine::Transform2D::make(lift, 0.075f * std::sin(t) * v, {1.0f, 1.0f}));
        if (!removed) r.draw_rounded_rect_outline({-half, half * 2.0f}, 18.0f, outline, 4.0f);
        r.set_transform(base * engine::Transform2D::make(lift, 0.0f, {1.0f, 1.0f}));
    }
    Sticker::draw_picture(r, *data, SIZE.x);
    if (streak_ >= 0.0f) {
        // A bright band sweeping across the picture.
        const float x = -SIZE.x * 0.5f + SIZE.x * streak_;
        const Vec2 band[4] = {{x - 14.0f, -SIZE.y * 0.5f},
                              {x + 4.0f, -SIZE.y * 0.5f},
                              {x - 4.0f, SIZE.y * 0.5f},
                              {x - 22.0f, SIZE.y * 0.5f}};
        r.draw_polygon(band, Color(1, 1, 1, 0.35f * (1.0f - streak_)));
    }
    r.set_transform(base);
}

}  // namespace game
