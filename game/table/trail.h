#pragma once
// A short fading path behind whatever it is attached to. It is a child of the object it
// follows and records its own world position: a point every `trail_length / max_points` units
// of travel, the latest `max_points` kept, oldest first. The points stay in world space, so the
// path lies where the object went while the object moves on.

#include "engine/core/object.h"
#include "engine/render/line_2d.h"

namespace game {

class Trail : public engine::Line2D {
public:
    Trail();

    /// The node the trail belongs to; without it the trail keeps only its first point.
    engine::Handle<engine::Node> target_node;
    int max_points = 10;
    float trail_length = 20.0f;

    float current_distance = 0.0f;
    engine::Vec2 last_position;

    void enter_tree() override;
    void draw(engine::Renderer& renderer) override;

private:
    void process(double delta) override;
};

}  // namespace game
