/*
 * Shows a name and a requirement on a card that is animated by scale alone. open and close only
 * set the direction in opening_ and restart the clock in time_, which both directions share;
 * process turns the two into a scale and hides the card when the shrink ends. After close the card
 * therefore stays visible for CLOSE_TIME although is_open is already false.
 */
#include "game/progression/cosmetic_unlock_popup.h"

#include "engine/core/easing.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

#include <algorithm>

namespace game {

CosmeticUnlockPopup::CosmeticUnlockPopup() : engine::Control("CosmeticUnlockPopup") {
    set_size(SIZE);
    // Scaling works from the pivot, so the centre keeps the card from growing out of its top left
    // corner.
    set_pivot_offset(SIZE * 0.5f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    name_label = &add_child<engine::Label>("", "Name");
    name_label->set_font_size(28);
    name_label->set_font_color(engine::Color::from_rgba8(0x2a, 0x22, 0x33));
    name_label->set_horizontal_alignment(engine::HAlign::CENTER);
    name_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    name_label->set_rect({{16.0f, 14.0f}, {SIZE.x - 32.0f, 40.0f}});
    requirement_label = &add_child<engine::RichTextLabel>("", "Requirement");
    requirement_label->set_font_size(20);
    requirement_label->set_default_color(engine::Color::from_rgba8(0x4a, 0x44, 0x58));
    requirement_label->set_horizontal_alignment(engine::HAlign::CENTER);
    requirement_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    requirement_label->set_rect({{16.0f, 60.0f}, {SIZE.x - 32.0f, 64.0f}});
    set_scale({0.0f, 0.0f});
    hide();
}

void CosmeticUnlockPopup::open(const std::string& name, const std::string& requirement) {
    name_label->set_text(name);
    requirement_label->set_text(requirement);
    // process returns early on a hidden card, so the animation can't start without this.
    show();
    opening_ = true;
    time_ = 0.0;
}

void CosmeticUnlockPopup::close() {
    // A second close must not restart the shrink.
    if (!opening_) return;
    opening_ = false;
    time_ = 0.0;
}

void CosmeticUnlockPopup::process(double delta) {
    if (!is_visible()) return;
    time_ += delta;
    float scale = 0.0f;
    if (opening_) {
        // The clamp on time holds the card at full scale once the overshoot has settled.
        scale = static_cast<float>(engine::ease(engine::Transition::BACK, engine::Ease::OUT,
                                                std::min(1.0, time_ / OPEN_TIME)));
    } else {
        // Halfway, at 0.05 s, t is 0.5, the eased value 0.25 and the scale 0.75.
        const double t = std::min(1.0, time_ / CLOSE_TIME);
        scale =
            1.0f - static_cast<float>(engine::ease(engine::Transition::QUAD, engine::Ease::IN, t));
        if (t >= 1.0) hide();
    }
    set_scale({scale, scale});
}

void CosmeticUnlockPopup::draw_control(engine::Renderer& r) {
    const engine::Rect2 area{{}, get_size()};
    r.draw_rounded_rect(area.grown(3.0f), 18.0f, engine::Color(0, 0, 0, 0.35f));
    r.draw_rounded_rect(area, 16.0f, engine::Color::from_rgba8(0xfb, 0xf4, 0xe2));
    r.draw_rounded_rect_outline(area, 16.0f, engine::Color::from_rgba8(0xf2, 0xc0, 0x5c), 3.0f);
}

}  // namespace game
