#pragma once
// One round on the rounds map: a dot with what that round brings drawn on it, a cocktail
// ticket, a snack ticket (the two side by side when it brings both) and one or two new cubes.

#include "engine/ui/control.h"

namespace game {

class MapPip : public engine::Control {
public:
    static constexpr float RADIUS = 11.0f;
    /// The icons' x when a pip has both.
    static constexpr float SNACK_X = 5.0f;
    static constexpr float COCKTAIL_X = -5.0f;

    MapPip();

    void set_cocktail();
    void set_snack();
    void set_cursed_balls(int count) { cursed_balls = count == 1 || count == 2 ? count : 0; }

    /// Drawn round the control's own origin, which stands on the line.
    void draw_control(engine::Renderer& renderer) override;

    bool has_cocktail = false;
    bool has_snack = false;
    int cursed_balls = 0;
    float cocktail_x = 0.0f;
    float snack_x = 0.0f;

private:
    void place_icons();
};

}  // namespace game
