#pragma once
// A radio group: a row (or column) of `CustomToggle`s of which exactly one is on. A click on a
// toggle selects it and emits `selected` with its index among the group's toggles; a click on
// the toggle already on turns it back on and emits nothing.
//     auto& tabs = panel.add_child<ToggleSelector>();
//     tabs.add_child<CustomToggle>("UI_TAB_GAME");
//     tabs.add_child<CustomToggle>("UI_TAB_SOUND");
//     tabs.selected.connect(this, [this](int idx) { pages.set_tab(idx); });
//     tabs.select(0, /*silent=*/true);

#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"

namespace game {

class CustomToggle;

class ToggleSelector : public engine::BoxContainer {
public:
    explicit ToggleSelector(bool vertical = false, std::string name = "ToggleSelector");

    void select(int idx, bool silent = false);
    /// The group's toggles, in order.
    std::vector<CustomToggle*> toggles() const;

    int current = -1;
    engine::Signal<int> selected;

protected:
    void child_layout_changed() override;

private:
    std::vector<engine::Handle<CustomToggle>> connected_;
};

}  // namespace game
