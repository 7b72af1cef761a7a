/*
 * Builds a progress label and a scrolling list once, then lays them out on request. `place` works
 * from the control's current size, so a derived tab has to call it again after each resize.
 */
#include "game/progression/progress_list.h"

#include "game/ui/custom_scroll_view.h"

#include <algorithm>

namespace game {

ProgressList::ProgressList(const std::string& name, int label_font_size, engine::Color label_color)
    : engine::Control(name) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    progress_label = &add_child<engine::RichTextLabel>("", "Progress");
    progress_label->set_fit_content(true);
    progress_label->set_font_size(label_font_size);
    progress_label->set_default_color(label_color);
    progress_label->set_horizontal_alignment(engine::HAlign::CENTER);
    progress_label->set_mouse_filter(engine::MouseFilter::IGNORE);
    scroll = &add_child<CustomScrollView>("List");
    scroll->do_clip = true;
    list = &scroll->add_child<engine::BoxContainer>(true, "Rows");
    list->set_separation(8.0f);
    list->set_mouse_filter(engine::MouseFilter::PASS);
    scroll->set_content(list);
}

void ProgressList::place(float label_top, float label_height, float list_top, float list_width) {
    const engine::Vec2 size = get_size();
    progress_label->set_position({0.0f, label_top});
    progress_label->set_size({size.x, label_height});
    // In a control 800 wide, a list width of 600 leaves 100 free on both sides; in one 500 wide
    // the list takes the full 500.
    const float width = std::min(list_width, size.x);
    scroll->set_position({(size.x - width) * 0.5f, list_top});
    // The list gets the height left below `list_top`, held at zero when the control is shorter
    // than that.
    scroll->set_size({width, std::max(size.y - list_top, 0.0f)});
}

}  // namespace game
