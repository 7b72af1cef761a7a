#include "game/table/planets_display.h"

#include "engine/core/log.h"
#include "game/services/ball_database.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_sphere.h"

#include <algorithm>

namespace game {

PlanetsDisplay::PlanetsDisplay() : engine::Node2D("PlanetsDisplay") {}

void PlanetsDisplay::enter_tree() {
    if (slots.empty()) _build_slots();
}

void PlanetsDisplay::_build_slots() {
    for (const std::string& id : planet_id_list) {
        BallSphere& slot = add_child<BallSphere>(RADIUS);
        slot.turn(BallLooks::start_orientation());
        if (BallResourcePtr planet = BallDatabase::get().get_ball_by_id(id))
            slot.show(planet);
        else
            engine::Log::warn("The planets row names no ball [%s]: its slot stays empty", id);
        slots.push_back(&slot);
    }
    place(_first, _step, _per_line, _line_step);
}

void PlanetsDisplay::place(engine::Vec2 first, engine::Vec2 step, int per_line,
                           engine::Vec2 line_step) {
    _first = first;
    _step = step;
    _per_line = std::max(per_line, 1);
    _line_step = line_step;
    for (size_t i = 0; i < slots.size(); ++i) {
        const int index = static_cast<int>(i);
        slots[i]->set_position(first + step * static_cast<float>(index % _per_line) +
                               line_step * static_cast<float>(index / _per_line));
    }
}

}  // namespace game
