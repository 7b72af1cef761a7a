#pragma once
// One round on the rounds map: a dot with what that round brings drawn round it, a cocktail
// ticket and a snack ticket above it (the two side by side when it brings both) and one or two
// new cubes below it. The marks take the size their map gives them, which it sets from the
// room between pips so that no mark meets its neighbour's.

#include <vector>

#include "engine/ui/control.h"

namespace game {

class MapPip : public engine::Control {
public:
    static constexpr float RADIUS = 11.0f;
    /// How far a mark keeps from the dot: outside the current round's ring.
    static constexpr float MARK_CLEARANCE = RADIUS + 9.0f;
    static constexpr float MAX_MARK_SIZE = 24.0f;

    MapPip();

    void set_cocktail();
    void set_snack();
    void set_cursed_balls(int count) { cursed_balls = count == 1 || count == 2 ? count : 0; }
    /// The marks' side, in the map's units.
    void set_mark_size(float size) { mark_size = size; }

    /// How far the tickets and the cubes reach to each side of the pip, in marks' sides (the
    /// gap between two tickets aside): 0 without any.
    float ticket_reach() const {
        return has_cocktail && has_snack ? 1.0f : has_cocktail || has_snack ? 0.5f : 0.0f;
    }
    float cubes_reach() const { return cursed_balls == 2 ? 0.7f : cursed_balls == 1 ? 0.5f : 0.0f; }

    /// Where each mark stands round the control's own origin: the tickets, then the cubes.
    std::vector<engine::Rect2> mark_rects() const;

    /// Drawn round the control's own origin, which stands on the line.
    void draw_control(engine::Renderer& renderer) override;

    bool has_cocktail = false;
    bool has_snack = false;
    int cursed_balls = 0;
    float mark_size = MAX_MARK_SIZE;

private:
    /// The tickets' centres: the cocktail's, then the snack's.
    std::pair<engine::Vec2, engine::Vec2> ticket_centres() const;
    engine::Vec2 cubes_centre() const { return {0.0f, MARK_CLEARANCE + mark_size * 0.5f}; }
    /// Two cubes stand fanned this far from their centre each way, so the pair stays narrow.
    engine::Vec2 cube_fan() const { return {mark_size * 0.2f, mark_size * 0.1f}; }
};

}  // namespace game
