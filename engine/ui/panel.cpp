/*
 * Draws one style box over the control's whole area, looking the style up at each draw.
 */
#include "engine/ui/panel.h"

#include "engine/ui/theme.h"

namespace engine {

const StyleBox& Panel::get_style() const {
    return style_ ? *style_ : get_effective_theme().get_stylebox(Theme::PANEL);
}

void Panel::draw_control(Renderer& renderer) {
    get_style().draw(renderer, {{0, 0}, get_size()});
}

}  // namespace engine
