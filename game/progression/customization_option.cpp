/*
 * Gives a drawer option its cosmetic content. setup takes a snapshot of the lock and alert state,
 * the draw hooks paint from it, and on_tap reports the cosmetic to the group.
 */
#include "game/progression/customization_option.h"

#include "engine/render/renderer.h"
#include "game/progression/cosmetic_preview.h"
#include "game/services/achievement_manager.h"
#include "game/services/customization_manager.h"

namespace game {

using engine::Color;
using engine::Vec2;

CustomizationOption::CustomizationOption() : DrawerOption("CustomizationOption") {}

void CustomizationOption::setup(CosmeticPtr new_cosmetic) {
    cosmetic = std::move(new_cosmetic);
    if (!cosmetic) return;
    locked = !CustomizationManager::get().is_unlocked(*cosmetic);
    checked = false;
    // A locked option gets no alert, even though its unlock hasn't been seen.
    alert_visible = !locked && !AchievementManager::get().is_unlock_seen(*cosmetic);
}

void CustomizationOption::draw_picture(engine::Renderer& r, const engine::Rect2& area) {
    if (cosmetic) CosmeticPreview::draw_picture(r, area, *cosmetic);
    // The shade goes over the finished preview, which stays recognizable beneath it.
    if (locked) r.draw_rounded_rect(area, 10.0f, Color(0, 0, 0, 0.45f));
}

void CustomizationOption::draw_marks(engine::Renderer& r) {
    if (locked) return;
    // The checkbox in the corner: dark round the outlined option, bright otherwise.
    const engine::Rect2 box{{8.0f, get_size().y - 34.0f}, {26.0f, 26.0f}};
    r.draw_rounded_rect(box, 6.0f, outlined ? Color(0.1f, 0.1f, 0.1f) : Color::white());
    r.draw_rounded_rect(box.grown(-3.0f), 4.0f, Color::from_rgba8(0xf4, 0xf1, 0xe8));
    if (!checked) return;
    const Vec2 o = box.position;
    const Vec2 tick[] = {o + Vec2{6.0f, 13.5f}, o + Vec2{11.0f, 19.0f}, o + Vec2{20.5f, 7.0f}};
    r.draw_polyline(tick, outlined ? Color::from_rgba8(0x2f, 0x9e, 0x44) : Color(0.2f, 0.2f, 0.2f),
                    4.0f);
}

void CustomizationOption::on_tap() {
    if (!cosmetic) return;
    // Marking comes before the signal, so the drawer's handler already counts this unlock as seen
    // when it refreshes its alerts. A locked tap skips the marking but is still reported, for the
    // preview and popup.
    if (!locked) {
        AchievementManager::get().mark_unlock_seen(cosmetic->id);
        hide_alert();
    }
    clicked.emit(cosmetic);
}

}  // namespace game
