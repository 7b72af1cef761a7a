#include "game/table/trail.h"

#include "engine/render/renderer.h"

namespace game {

using engine::Color;

Trail::Trail() : engine::Line2D("Trail") {
    set_width(4.0f);
    // The oldest point comes first: the path fades out behind the object.
    set_gradient(engine::Gradient(Color(1, 1, 1, 0), Color(1, 1, 1, 1)));
}

void Trail::enter_tree() {
    clear_points();
    last_position = get_global_position();
    add_point(last_position);
}

void Trail::process(double) {
    if (!target_node) return;
    engine::Vec2 now = get_global_position();
    current_distance += last_position.distance_to(now);
    if (current_distance >= trail_length / static_cast<float>(max_points)) {
        add_point(now);
        current_distance = 0.0f;
        if (get_points().size() > static_cast<size_t>(max_points)) remove_point(0);
        set_modulate(get_modulate().with_alpha(1.0f));
    }
    last_position = now;
}

void Trail::draw(engine::Renderer& renderer) {
    // The points are world positions: draw them through the canvas alone, not through the
    // transform of the object that carries the trail.
    engine::Transform2D own = renderer.transform();
    renderer.set_transform(get_canvas_transform());
    Line2D::draw(renderer);
    renderer.set_transform(own);
}

}  // namespace game
