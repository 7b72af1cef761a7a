#pragma once
// A row of the planets beside the table, one picture per planet in the order of
// `planet_id_list`, so the player sees the family that the sun, the stars and the astrolabe
// act on; each opens its card when pointed at, a planet never met in its locked look. The table
// lays it out for its window.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <string>
#include <vector>

namespace game {

class DisplayItemBall;

class PlanetsDisplay : public engine::Node2D {
public:
    static constexpr float RADIUS = 13.0f;

    /// One slot per id; built when the row enters the scene.
    std::vector<std::string> planet_id_list = {"MERCURY", "VENUS",  "EARTH",  "LUNA",    "MARS",
                                               "JUPITER", "SATURN", "URANUS", "NEPTUNE", "PLUTO"};

    PlanetsDisplay();

    void enter_tree() override;
    /// Slot i stands at `first` + (i mod `per_line`) x `step` + (i / `per_line`) x `line_step`.
    void place(engine::Vec2 first, engine::Vec2 step, int per_line, engine::Vec2 line_step);

    std::vector<DisplayItemBall*> slots;

private:
    void _build_slots();

    engine::Vec2 first_;
    engine::Vec2 step_;
    int per_line_ = 1;
    engine::Vec2 line_step_;
};

}  // namespace game
