#pragma once
// The stars a shot scored, joined into a constellation: a star at every point and a line along
// each pair of the shortest tree that joins them all, then the whole figure fades away.

#include "engine/render/line_2d.h"
#include "engine/render/sprite_2d.h"
#include "game/effects/effect.h"

#include <span>
#include <vector>

namespace game {

class Constellation : public Effect {
public:
    static constexpr double HOLD = 0.5;
    static constexpr double FADE = 0.5;

    explicit Constellation(std::string name);

    /// The points in world coordinates (the effect stands at the table's centre): the scoring
    /// position first, then the scored stars.
    void set_points(std::span<const engine::Vec2> points);
    int star_count() const { return shown_stars_; }
    int line_count() const { return shown_lines_; }

    double duration() const override { return HOLD + FADE; }
    double showcase_time() const override { return 0.3; }

protected:
    void on_play() override;
    void _animate(double t) override;

private:
    engine::Sprite2D& _star(size_t index);
    engine::Line2D& _line(size_t index);

    // Kept between plays and shown as many as needed, so a pooled constellation reuses them.
    std::vector<engine::Sprite2D*> stars_;
    std::vector<engine::Line2D*> lines_;
    int shown_stars_ = 0;
    int shown_lines_ = 0;
};

}  // namespace game
