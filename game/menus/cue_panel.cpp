/*
 * Draws a cue's card: the stick, an optional band of light sweeping along it, and a badge when
 * equipped. `play_streak` starts the sweep, `process` advances `progress` each frame, and
 * `draw_picture` reads it, with 0 meaning no band.
 */
#include "game/menus/cue_panel.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/table/cue_picture.h"
#include "game/table/table_text.h"

namespace game {

CuePanel::CuePanel() : MenuCard("CuePanel", {30, 26, 1.3, 1.7, true}, 90.0f) {}

void CuePanel::setup(CueResourcePtr new_cue) {
    cue = std::move(new_cue);
    // A null cue keeps the old title, text and tint, but `draw_picture` then draws nothing.
    if (!cue) return;
    // Moves the cue's colour 55% of the way to a dark blue, keeping 45% of its own.
    tint = cue->main_color.lerp(engine::Color::from_rgba8(0x2a, 0x2e, 0x42), 0.55f);
    set_title(cue->get_formatted_name());
    set_description(cue->show_description ? cue->get_formatted_description() : "");
}

void CuePanel::play_streak(double duration) {
    streak_duration_ = duration;
    streak_time_ = 0.0;
    progress = STREAK_FROM;
}

void CuePanel::process(double delta) {
    MenuCard::process(delta);
    if (streak_duration_ <= 0.0) return;
    streak_time_ += delta;
    // Capped at 1 so that a long frame cannot carry the band past the tip.
    double t = std::min(streak_time_ / streak_duration_, 1.0);
    progress = STREAK_FROM + static_cast<float>(t) * (1.0f - STREAK_FROM);
    if (t >= 1.0) {
        streak_duration_ = 0.0;
        // Returning to 0 hides the band, and the zero duration above stops further updates.
        progress = 0.0f;
    }
}

void CuePanel::draw_picture(engine::Renderer& renderer, const engine::Rect2& area) {
    if (!cue) return;
    float width = std::min(area.size.x, 340.0f);
    // Keeps the picture's proportions but makes it 1.6 times as tall.
    float height = width * CuePicture::HEIGHT / CuePicture::WIDTH * 1.6f;
    engine::Rect2 stick{{area.center().x - width * 0.5f, area.center().y - height * 0.5f},
                        {width, height}};
    renderer.draw_texture_rect(CuePicture::texture(*cue), stick);
    if (progress > 0.0f) {
        // A bright band running from the butt to the tip.
        float x = stick.position.x + stick.size.x * progress;
        // The band fades as it travels: its opacity is 0.225 halfway along and 0 at the tip.
        renderer.draw_rect({{x - 14.0f, stick.position.y}, {28.0f, stick.size.y}},
                           engine::Color(1, 1, 1, 0.45f * (1.0f - progress)));
    }
    if (equipped) {
        const std::string mark = "✔ " + engine::TranslationServer::get().translate("UI_EQUIPPED");
        engine::Vec2 at{area.center().x, area.position.y + 4.0f};
        renderer.draw_rounded_rect({at - engine::Vec2{70, 14}, {140, 28}}, 14.0f,
                                   engine::Color(0.16f, 0.55f, 0.32f, 0.95f));
        TableText::draw_centered(renderer, mark, at, 18, engine::Color::white());
    }
}

}  // namespace game
