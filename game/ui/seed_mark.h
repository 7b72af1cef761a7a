#pragma once
// A round mark on the seed's badge in the corner: a sprout on green for a seed the player typed,
// a sparkle on purple for a creative run. Shapes of its own, drawn to its control's size.

#include "engine/ui/control.h"

namespace game {

class SeedMark : public engine::Control {
public:
    enum class Kind { SEEDED, CREATIVE };

    explicit SeedMark(Kind kind, std::string name = "SeedMark");

    void draw_control(engine::Renderer& renderer) override;

    Kind kind;
};

}  // namespace game
