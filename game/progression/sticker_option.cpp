/*
 * Joins one sticker to the achievement manager: setup works out the lock and then the alert, and a
 * tap marks the unlock as seen and passes the sticker on.
 */
#include "game/progression/sticker_option.h"

#include "engine/input/mouse_button_event.h"
#include "engine/render/renderer.h"
#include "game/services/achievement_manager.h"
#include "game/table/sticker.h"

namespace game {

StickerOption::StickerOption() : DrawerOption("StickerOption") {}

void StickerOption::setup(StickerDataPtr sticker) {
    data = std::move(sticker);
    if (!data) return;
    // Must be set before refresh_alert, which reads it.
    locked = !AchievementManager::get().is_resource_unlocked(*data);
    refresh_alert();
}

void StickerOption::refresh_alert() {
    alert_visible = data && !locked && !AchievementManager::get().is_unlock_seen(*data);
}

void StickerOption::gui_input(engine::InputEvent& event) {
    auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
    // Only tracks the outline; the base class still gets every event.
    if (button && button->button == engine::MouseButton::LEFT) outlined = button->pressed;
    DrawerOption::gui_input(event);
}

void StickerOption::draw_picture(engine::Renderer& r, const engine::Rect2& area) {
    r.draw_rounded_rect(area, 10.0f, engine::Color(0.16f, 0.18f, 0.24f));
    if (!data) return;
    const engine::Transform2D base = r.transform();
    r.set_transform(base * engine::Transform2D::make(area.center(), 0.0f, {1.0f, 1.0f}));
    Sticker::draw_picture(r, *data, area.size.x * 0.8f,
                          locked ? engine::Color(0, 0, 0, 1) : engine::Color::white());
    // Puts back the transform changed above, so later drawing is not shifted to the picture's
    // centre.
    r.set_transform(base);
}

void StickerOption::on_tap() {
    if (!data) return;
    if (!locked) {
        AchievementManager::get().mark_unlock_seen(data->id);
        hide_alert();
    }
    // Emitted for a locked sticker too, with false, so the listener can tell the two cases apart.
    clicked.emit(data, !locked);
}

}  // namespace game
