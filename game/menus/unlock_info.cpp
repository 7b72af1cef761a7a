/*
 * Stacks a small, wrapping requirement line over a larger name, both centred, in a column that
 * takes no mouse input itself.
 */
#include "game/menus/unlock_info.h"

namespace game {

UnlockInfo::UnlockInfo(std::string name) : engine::BoxContainer(true, std::move(name)) {
    set_separation(10.0f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size({WIDTH, 0.0f});
    requirement_label = &add_child<engine::Label>("", "Requirement");
    requirement_label->set_font_size(18);
    requirement_label->set_font_color(engine::Color::from_rgba8(0xb8, 0xbe, 0xd8));
    requirement_label->set_horizontal_alignment(engine::HAlign::CENTER);
    requirement_label->set_autowrap(true);
    name_label = &add_child<engine::Label>("", "Name");
    name_label->set_font_size(30);
    name_label->set_horizontal_alignment(engine::HAlign::CENTER);
}

// An empty requirement hides its label, so the name stands without a blank line above it; a later
// text that is not empty shows it again.
void UnlockInfo::set_texts(const std::string& requirement, const std::string& name) {
    requirement_label->set_text(requirement);
    requirement_label->set_visible(!requirement.empty());
    name_label->set_text(name);
}

}  // namespace game
