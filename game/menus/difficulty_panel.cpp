/*
 * Sets a difficulty card's texts and tint by its lock state, and draws its picture with a crown on
 * top. set_difficulty and update_completedness only store state; draw_picture reads it, so the two
 * can be called in either order.
 */
#include "game/menus/difficulty_panel.h"

#include "engine/i18n/translation_server.h"
#include "game/ui/item_disc.h"

namespace game {

DifficultyPanel::DifficultyPanel() : MenuCard("DifficultyPanel", {30, 26, 1.2, 1.6, true}, 64.0f) {}

// A null difficulty still updates both lock flags but leaves title, description and tint alone.
void DifficultyPanel::set_difficulty(DifficultyResourcePtr new_difficulty, bool is_unlocked) {
    difficulty = std::move(new_difficulty);
    unlocked = is_unlocked;
    locked = !unlocked;
    if (!difficulty) return;
    engine::TranslationServer& tr = engine::TranslationServer::get();
    if (unlocked) {
        tint = difficulty->main_color.lerp(engine::Color::from_rgba8(0x2a, 0x2e, 0x42), 0.45f);
        set_title(difficulty->get_formatted_name());
        set_description(tr.translate(difficulty->description));
    } else {
        // A locked card hides the difficulty's name and description behind general texts.
        set_title(tr.translate("UI_LOCKED"));
        set_description(tr.translate("UI_WIN_PREVIOUS"));
    }
}

void DifficultyPanel::draw_picture(engine::Renderer& renderer, const engine::Rect2& area) {
    if (!difficulty) return;
    engine::Vec2 center = area.center();
    if (unlocked) {
        // Darkened, so the crown reads on every difficulty's colour (green on green did not).
        renderer.draw_circle(center, 30.0f, difficulty->main_color.darkened(0.55f));
        renderer.draw_ring(center, 28.0f, 30.0f, difficulty->main_color.lightened(0.2f));
        ItemDisc::draw_icon(renderer, difficulty->difficultyImage, center, 44);
    }
    // The crown: in its gold once won with the deck shown, a faint ghost of it until then.
    engine::TexturePtr crown = ItemDisc::emoji_texture("👑");
    // Stepping back 20 from the centre, half of 40, centres the crown.
    const engine::Rect2 at{center - engine::Vec2{20, 20}, {40, 40}};
    // The shadow, shifted by 1 and 2, is drawn first so that the crown covers all but its edge. A
    // locked card has the faint crown too, without disc or icon.
    if (completed)
        renderer.draw_texture_rect(crown, {at.position + engine::Vec2{1, 2}, at.size}, std::nullopt,
                                   engine::Color(0, 0, 0, 0.4f));
    renderer.draw_texture_rect(crown, at, std::nullopt,
                               engine::Color(1, 1, 1, completed ? 1.0f : 0.3f));
}

}  // namespace game
