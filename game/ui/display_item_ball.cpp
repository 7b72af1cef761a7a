/*
 * Shows one ball definition as a small sphere over an outline and a shadow, and hands its item to
 * the shared hover state. set_data builds the item and decides between the real and the locked
 * look; draw, on_hover and the sway then follow is_locked. process replaces the base class's frame
 * step, so it has to call update_hover itself.
 */
#include "game/ui/display_item_ball.h"

#include "engine/render/renderer.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball_looks.h"
#include "game/table/ball_sphere.h"

#include <cmath>
#include <utility>

namespace game {

using engine::Color;

namespace {

constexpr float OUTLINE_WIDTH = 3.0f;
const Color SHADOW{0.0f, 0.0f, 0.0f, 0.28f};
const Color PIP{1.0f, 1.0f, 1.0f, 0.35f};

}  // namespace

DisplayItemBall::DisplayItemBall() : DisplayItem("DisplayItemBall") {
    // The sphere is 29 in radius over an outline disc of 32, which leaves a rim 3 wide.
    sphere_ = &add_child<BallSphere>(RADIUS - OUTLINE_WIDTH);
}

void DisplayItemBall::ready() {
    if (display_resource) set_data(display_resource, false);
}

void DisplayItemBall::set_data(BallResourcePtr data, bool ignore_unlock, bool force_unlocked) {
    is_pending = false;
    sphere_->set_visible(true);
    display_resource = data;
    ball_item = std::make_shared<BallItem>();
    if (data) ball_item->base_score = data->base_score;
    ball_item->set_data(data);
    if (force_unlocked) unlocked = true;
    bool seen = data && AchievementManager::get().has_seen_ball(*data);
    // Any one of the three reasons is enough to show the ball. An empty definition never counts as
    // seen, so it looks locked unless one of the other two holds.
    is_locked = !(unlocked || seen || ignore_unlock);
    if (is_locked) {
        set_locked();
        return;
    }
    // Mixes 30% black into the main colour: a channel of 1.0 becomes 0.7.
    outline_color = data ? data->main_color.lerp(Color::black(), OUTLINE_DARKEN) : Color::black();
    sphere_->show(data);
}

void DisplayItemBall::set_locked() {
    sphere_->show(BallDatabase::get().get_ball_by_id("LOCKED"));
    outline_color = Color::black();
}

void DisplayItemBall::set_pending() {
    has_hover = false;
    is_pending = true;
    sphere_->set_visible(false);
}

void DisplayItemBall::process(double delta) {
    if (!is_visible_in_tree()) return;
    // The clock runs only while the picture is visible, so the sway resumes where it stopped.
    t += delta;
    update_hover();
}

void DisplayItemBall::draw(engine::Renderer& r) {
    // The sway is only seen, so it is worked out when drawn, just before the sphere below.
    // A locked ball stands still at its rest tilt; the others sway gently about it.
    engine::Basis turn = BallLooks::start_orientation();
    // Each draw turns afresh from the rest tilt, so no error builds up. A cycle lasts about 2.1
    // seconds, and sine against cosine sets the two axes a quarter cycle apart.
    if (!is_locked)
        turn = turn.rotated({1, 0, 0}, static_cast<float>(WOBBLE_X * std::sin(WOBBLE_RATE * t)))
                   .rotated({0, 1, 0}, static_cast<float>(WOBBLE_Y * std::cos(WOBBLE_RATE * t)));
    sphere_->turn(turn);
    if (is_pending) {
        r.draw_circle({}, RADIUS * 0.3f, PIP);
        return;
    }
    r.draw_circle({3.0f, 5.0f}, RADIUS, SHADOW);
    r.draw_circle({}, RADIUS, outline_color);
}

void DisplayItemBall::on_hover() {
    HoverState& hover_state = Global::get().hover;
    // A locked ball passes on the shared locked item, since its own ball_item still holds the real
    // definition.
    hover_state.set_hovered_item(*this, is_locked ? Global::get().locked_ball_item() : ball_item);
}

void DisplayItemBall::on_unhover() {
    Global::get().hover.unset_hovered_item(*this);
}

}  // namespace game
