/*
 * Draws a style box and fits every layout child into its content rectangle. The style is looked up
 * on each use, its own before the theme's, so measuring, sorting and drawing agree.
 */
#include "engine/ui/panel_container.h"

#include <algorithm>

#include "engine/ui/theme.h"

namespace engine {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
    set_mouse_filter(MouseFilter::STOP);  // a panel is solid: what lies behind it is covered
}

const StyleBox& PanelContainer::get_style() const {
    return style_ ? *style_ : get_effective_theme().get_stylebox(Theme::PANEL);
}

void PanelContainer::set_style(StyleBox style) {
    style_ = style;
    update_minimum_size();
    queue_sort();
}

Vec2 PanelContainer::get_minimum_size() const {
    Vec2 most;
    for (Control* c : get_layout_children()) {
        Vec2 m = c->get_combined_minimum_size();
        most = {std::max(most.x, m.x), std::max(most.y, m.y)};
    }
    // The largest child counts, not their sum, since they all share one rectangle.
    return most + get_style().get_minimum_size();
}

void PanelContainer::sort_children() {
    Rect2 inner = get_style().content_rect({{0, 0}, get_size()});
    for (Control* c : get_layout_children()) fit_child_in_rect(*c, inner);
}

void PanelContainer::on_theme_changed() {
    // With its own style set, the theme's panel does not matter and the sizes stay.
    if (style_) return;
    update_minimum_size();
    queue_sort();
}

void PanelContainer::draw_control(Renderer& renderer) {
    get_style().draw(renderer, {{0, 0}, get_size()});
}

}  // namespace engine
