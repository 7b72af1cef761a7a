/*
 * Keeps a set of toggles down to one lit choice. Each layout change looks for toggles not yet
 * hooked up, and a click on a hooked one goes through `select`, which moves the light and
 * announces the new index.
 */
#include "game/ui/toggle_selector.h"

#include <algorithm>

#include "game/ui/custom_toggle.h"

namespace game {

ToggleSelector::ToggleSelector(bool vertical, std::string name)
    : engine::BoxContainer(vertical, std::move(name)) {
    set_separation(10.0f);
}

std::vector<CustomToggle*> ToggleSelector::toggles() const {
    std::vector<CustomToggle*> out;
    for (const auto& child : children())
        if (auto* toggle = dynamic_cast<CustomToggle*>(child.get())) out.push_back(toggle);
    return out;
}

void ToggleSelector::child_layout_changed() {
    engine::BoxContainer::child_layout_changed();
    for (CustomToggle* toggle : toggles()) {
        // Layout changes come repeatedly, so a toggle already connected is passed over; a second
        // connection would run `select` twice for one click.
        bool known = std::any_of(connected_.begin(), connected_.end(),
                                 [toggle](const auto& h) { return h.get() == toggle; });
        if (known) continue;
        connected_.emplace_back(toggle);
        toggle->toggled.connect(this, [this, handle = engine::Handle<CustomToggle>(toggle)](bool) {
            // The index is looked up at the click, since toggles added or removed after connecting
            // shift it.
            std::vector<CustomToggle*> list = toggles();
            auto it = std::find(list.begin(), list.end(), handle.get());
            if (it != list.end()) select(static_cast<int>(it - list.begin()));
        });
    }
}

void ToggleSelector::select(int idx, bool silent) {
    std::vector<CustomToggle*> list = toggles();
    if (idx < 0 || idx >= static_cast<int>(list.size())) return;
    if (idx == current) {
        list[idx]->update_state(true);
        return;
    }
    current = idx;
    // Toggles already in the right state are left alone.
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (list[i]->active != (i == idx)) list[i]->update_state(i == idx);
    if (!silent) selected.emit(idx);
}

}  // namespace game
