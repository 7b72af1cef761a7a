/*
 * Holds the state of one calendar cell and paints it. setup stores the date, availability,
 * progress and score, derives the medal from the score and decides whether the cell reacts to the
 * mouse. draw_control then layers the face, the outlines, the number, the medal and the continue
 * mark from that state, while set_selected changes only the frame.
 */
#include "game/progression/calendar_day.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "game/progression/medal_look.h"
#include "game/rules/daily_rules.h"
#include "game/services/global.h"
#include "game/table/table_text.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color CELL = Color::from_rgba8(0x3a, 0x3f, 0x58);
const Color TODAY = Color::from_rgba8(0x8c, 0xd9, 0x8c);
const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);

}  // namespace

CalendarDay::CalendarDay() : engine::BaseButton("CalendarDay") {
    set_custom_minimum_size(SIZE);
}

void CalendarDay::setup(const engine::DateTime& day_date, AvailableState day_available,
                        ProgressState day_progress, int64_t day_score) {
    date = day_date;
    available = day_available;
    progress = day_progress;
    score = day_score;
    // A negative score means nothing finished, so no lookup is made; a score of 0 is still graded.
    // The date must be stored before this, as the day's level comes from it.
    medal = score >= 0 ? Global::get().get_medal_from_score(score, rules::get_daily_level(date),
                                                            rules::get_daily_diff_id())
                       : 0;
    set_disabled(!takes_clicks());
    // Cells that cannot be played are disabled and also ignore the mouse.
    set_mouse_filter(takes_clicks() ? engine::MouseFilter::STOP : engine::MouseFilter::IGNORE);
}

void CalendarDay::set_selected(bool on) {
    selected = on;
}

bool CalendarDay::takes_clicks() const {
    return available == AvailableState::Playable || available == AvailableState::Today;
}

void CalendarDay::draw_control(engine::Renderer& renderer) {
    const Vec2 size = get_size();
    // The face is inset by 2 units on each side, 48 by 42 in a 52 by 46 cell, which leaves a rim
    // for the selection frame drawn at full size.
    const engine::Rect2 rect{{2.0f, 2.0f}, size - Vec2{4.0f, 4.0f}};
    float opacity = 1.0f;
    Color face = CELL;
    switch (available) {
        case AvailableState::NotADay:
            opacity = 0.5f;
            break;
        case AvailableState::Future:
        case AvailableState::Locked:
            // Greys the face 60 percent of the way, so future and locked days look alike.
            face = face.lerp(Color(0.6f, 0.6f, 0.6f), 0.6f);
            break;
        case AvailableState::Playable:
            break;
        case AvailableState::Today:
            face = face.lerp(TODAY, 0.55f);
            break;
    }
    if (get_draw_mode() == DrawMode::HOVER) face = face.lightened(0.12f);
    // Applied after the tints and the hover, so only a filler ends up half transparent.
    face.a *= opacity;
    renderer.draw_rounded_rect(rect, 8.0f, face);
    if (available == AvailableState::Today)
        renderer.draw_rounded_rect_outline(rect, 8.0f, TODAY.lightened(0.3f), 2.0f);
    if (selected)
        renderer.draw_rounded_rect_outline({{0.0f, 0.0f}, size}, 10.0f, Color(0, 0, 0, 1.0f), 3.0f);
    // Fillers stop here: their date is not a real day, so no number or mark may be drawn.
    if (available == AvailableState::NotADay) return;
    Color number = TEXT;
    if (available == AvailableState::Future || available == AvailableState::Locked)
        number = Color(0.6f, 0.6f, 0.6f);
    TableText::draw_centered(renderer, std::to_string(date.day), {size.x * 0.3f, size.y * 0.32f},
                             16, number);
    if (score >= 0 && medal > 0)
        MedalLook::draw_small(renderer, medal, {size.x * 0.68f, size.y * 0.62f}, 18);
    if (progress == ProgressState::InProgress) {
        // The sine swings the opacity between 0.55 and 0.85, so the mark never fades out fully.
        float pulse = 0.7f + 0.15f * static_cast<float>(std::sin(5.0 * Global::get().global_t()));
        TableText::draw_centered(renderer, "⏯", {size.x * 0.3f, size.y * 0.7f}, 14,
                                 Color(1.0f, 1.0f, 1.0f, pulse));
    }
}

}  // namespace game
