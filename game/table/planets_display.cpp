/*
 * Builds one picture per planet id when the node enters the tree, then keeps them current as
 * planets are met. The slots and the id list run in parallel, and both the unlock handler and the
 * layout depend on that order. The layout values are stored, so place may be called before or
 * after the slots exist.
 */
#include "game/table/planets_display.h"

#include "engine/core/log.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/ui/display_item_ball.h"

#include <algorithm>

namespace game {

PlanetsDisplay::PlanetsDisplay() : engine::Node2D("PlanetsDisplay") {}

void PlanetsDisplay::enter_tree() {
    // Entering the tree again must not add a second row or a second connection.
    if (!slots.empty()) return;
    _build_slots();
    // A planet never met keeps the locked look until it first shows up in a run.
    AchievementManager::get().item_seen.connect(this, [this](const std::string& id) {
        auto at = std::find(planet_id_list.begin(), planet_id_list.end(), id);
        if (at == planet_id_list.end()) return;
        // The id's place in the list is its slot's index, so the list must not change once the
        // slots are built.
        DisplayItemBall& slot = *slots[static_cast<size_t>(at - planet_id_list.begin())];
        slot.set_data(slot.display_resource, /*ignore_unlock=*/false);
    });
}

void PlanetsDisplay::_build_slots() {
    for (const std::string& id : planet_id_list) {
        DisplayItemBall& slot = add_child<DisplayItemBall>();
        slot.set_scale(engine::Vec2{1.0f, 1.0f} * (RADIUS / DisplayItem::RADIUS));
        if (BallResourcePtr planet = BallDatabase::get().get_ball_by_id(id)) {
            slot.set_data(planet, /*ignore_unlock=*/false);
        } else {
            engine::Log::warn("The planets row names no ball [%s]: its slot stays empty", id);
            slot.hide();
        }
        // A hidden slot is still pushed, or every later planet would answer to the wrong id.
        slots.push_back(&slot);
    }
    place(first_, step_, per_line_, line_step_);
}

void PlanetsDisplay::place(engine::Vec2 first, engine::Vec2 step, int per_line,
                           engine::Vec2 line_step) {
    first_ = first;
    step_ = step;
    // At least one per line, since the layout divides by it.
    per_line_ = std::max(per_line, 1);
    line_step_ = line_step;
    for (size_t i = 0; i < slots.size(); ++i) {
        const int index = static_cast<int>(i);
        slots[i]->set_position(first + step * static_cast<float>(index % per_line_) +
                               line_step * static_cast<float>(index / per_line_));
    }
}

}  // namespace game
