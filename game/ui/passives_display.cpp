/*
 * Builds a fixed grid of snacks when the node becomes ready, the ordinary section first and the
 * Halloween one below it. One sorted list feeds both sections, and the control then takes the size
 * that the filled rows need.
 */
#include "game/ui/passives_display.h"

#include "game/services/ball_database.h"
#include "game/table/passive_item.h"

#include <algorithm>

namespace game {

// At least 1, because the layout divides by it.
PassivesDisplay::PassivesDisplay(int grid_width)
    : engine::Control("PassivesDisplay"), grid_width(std::max(grid_width, 1)) {
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void PassivesDisplay::ready() {
    std::vector<BallResourcePtr> all = BallDatabase::get().get_all_passives();
    // Sorting once up front is enough: each section picks from the list in order and so keeps it.
    std::sort(all.begin(), all.end(), [](const BallResourcePtr& a, const BallResourcePtr& b) {
        return BallResource::compare_balls(*a, *b);
    });
    float bottom = 0.0f;
    auto lay_out = [&](SpecialSection section, float top) {
        int i = 0;
        for (const BallResourcePtr& data : all) {
            if (data->passive_special_section != section) continue;
            auto item = std::make_shared<BallItem>();
            item->set_data(data);
            auto& shown = add_child<PassiveItem>(item, nullptr, nullptr, true, true);
            // Items are placed by their centres: with 5 columns, item 6 falls in column 1 of row 1
            // and stands at (96, 96).
            const float y = top + static_cast<float>(i / grid_width) * PITCH;
            shown.set_position(
                {(static_cast<float>(i % grid_width) + 0.5f) * PITCH, y + 0.5f * PITCH});
            passives.push_back(&shown);
            // The lowest edge over both sections, so an empty Halloween section adds no height.
            bottom = std::max(bottom, y + PITCH);
            ++i;
        }
        return i;
    };
    const int main_count = lay_out(SpecialSection::NONE, 0.0f);
    lay_out(SpecialSection::HALLOWEEN, static_cast<float>(main_count / grid_width + 2) * PITCH);
    set_custom_minimum_size({grid_width * PITCH, bottom});
    set_size(get_custom_minimum_size());
}

}  // namespace game
