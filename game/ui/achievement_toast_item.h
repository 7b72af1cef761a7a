#pragma once
// One achievement's toast: a small card that drops in at the top of the screen with the
// achievement's title and description, stays a moment, rises away and reports `closed`. The
// achievement screens give it its sticker picture later.

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "game/ui/popup_panel.h"

namespace game {

class AchievementToastItem : public PopupPanel {
public:
    static constexpr double SHOW_TIME = 2.5;
    static constexpr double SLIDE_TIME = 0.3;

    AchievementToastItem();

    void setup(const std::string& ach_id);

    std::string ach_id;
    double age = 0.0;
    engine::Label* name_label = nullptr;
    engine::Label* description_label = nullptr;
    engine::Signal<> closed;

private:
    void process(double delta) override;
};

}  // namespace game
