/*
 * Shows a ball definition as a small motionless picture. The constructor sizes the sphere, ready
 * fills in the item, face and outline once, and draw paints the shadow and rim around it.
 */
#include "game/ui/display_item_ball_for_map.h"

#include "engine/render/renderer.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_sphere.h"
#include "game/ui/display_item_ball.h"

#include <utility>

namespace game {

namespace {

constexpr float OUTLINE_SHARE = 0.12f;

}  // namespace

DisplayItemBallForMap::DisplayItemBallForMap(BallResourcePtr data, float radius)
    : engine::Node2D("DisplayItemBallForMap"), display_resource(std::move(data)), radius(radius) {
    // At the default radius of 10 the sphere gets 8.8, leaving a rim of 1.2 for the outline disc.
    sphere_ = &add_child<BallSphere>(radius * (1.0f - OUTLINE_SHARE));
}

void DisplayItemBallForMap::ready() {
    ball_item = std::make_shared<BallItem>();
    // The definition is read only here, so one assigned later changes neither the face nor the
    // outline colour.
    if (display_resource) {
        ball_item->base_score = display_resource->base_score;
        ball_item->set_data(display_resource);
        outline_color_ = display_resource->main_color.lerp(engine::Color::black(),
                                                           DisplayItemBall::OUTLINE_DARKEN);
    }
    sphere_->show(display_resource);
    sphere_->turn(BallLooks::start_orientation());
}

void DisplayItemBallForMap::process(double) {
    // Sets the same fixed tilt each frame, so any other turn given to the sphere lasts no longer
    // than the next step.
    sphere_->turn(BallLooks::start_orientation());
}

void DisplayItemBallForMap::draw(engine::Renderer& r) {
    if (!display_resource) return;
    r.draw_circle({1.0f, 2.0f}, radius, engine::Color(0.0f, 0.0f, 0.0f, 0.28f));
    r.draw_circle({}, radius, outline_color_);
}

}  // namespace game
