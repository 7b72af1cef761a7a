#pragma once
// One row of the statistics: a title and a value, tinted with its colour. A value key names one
// of the statistics tab's own values (gallery, crowns, achievements) or a lifetime statistic; a
// `Capped` row shows its value out of a second one.

#include "engine/ui/control.h"
#include "game/services/colors.h"

#include <string>

namespace game {

class StatsTab;

class StatsItem : public engine::Control {
public:
    enum class DisplayType { Single, Capped };
    static constexpr engine::Vec2 SIZE{600.0f, 54.0f};

    StatsItem(std::string title, std::string value_key, std::string value2_key = "",
              Colors::PRESETS color = Colors::PRESETS::SETTINGS,
              DisplayType display_type = DisplayType::Single);

    /// Takes its value from the tab.
    void refresh(const StatsTab& tab);

    void draw_control(engine::Renderer& renderer) override;

    std::string title;
    std::string value_key;
    std::string value2_key;
    Colors::PRESETS color;
    DisplayType display_type;
    std::string value_text;
};

}  // namespace game
