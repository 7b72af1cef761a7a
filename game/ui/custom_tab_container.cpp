/*
 * Shows the control child at the given position, hides the other control children, then stores and
 * emits the index.
 */
#include "game/ui/custom_tab_container.h"

namespace game {

CustomTabContainer::CustomTabContainer(std::string name) : engine::Control(std::move(name)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void CustomTabContainer::set_tab(int idx) {
    int i = 0;
    // Children that are not controls take no index; an index out of range hides every page.
    for (const auto& child : children())
        if (auto* page = dynamic_cast<engine::Control*>(child.get())) page->set_visible(i++ == idx);
    current = idx;
    tab_opened.emit(idx);
}

}  // namespace game
