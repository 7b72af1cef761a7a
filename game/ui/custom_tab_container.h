#pragma once
// Pages of which one shows at a time: each child control is a page, `set_tab` shows one and
// hides the rest. A `ToggleSelector` of tab buttons usually drives it:
//     tabs.selected.connect(this, [&pages](int idx) { pages.set_tab(idx); });

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace game {

class CustomTabContainer : public engine::Control {
public:
    explicit CustomTabContainer(std::string name = "CustomTabContainer");

    void set_tab(int idx);
    int current = 0;
    engine::Signal<int> tab_opened;
};

}  // namespace game
