/*
 * Plays a voucher's fly-in from one clock, `time_`. show_popup() resets the whole state and raises
 * the blocker, process() derives scale, position, turn and fade from the clock, and draw() only
 * reads the results. When the clock reaches END the popup hides itself, lifts the blocker and
 * emits `done` with the voucher's kind.
 */
#include "game/shop/ticket_popup.h"

#include "engine/core/easing.h"
#include "engine/ui/control.h"
#include "game/shop/voucher_picture.h"
#include "game/ui/tutorial_manager.h"

#include <algorithm>

namespace game {

using engine::Ease;
using engine::Transition;
using engine::Vec2;

namespace {

constexpr size_t TRAIL_LENGTH = 14;
// With the header's values, growing starts at 0.6 s, the flight at 0.6 + 0.3 + 0.15 = 1.05 s, and
// everything is over at 1.7 s.
constexpr double GROW_START = TicketPopup::START_WAIT + TicketPopup::GROW_DELAY;
constexpr double FLY_START = GROW_START + TicketPopup::GROW_TIME + TicketPopup::FLY_DELAY;
constexpr double END = FLY_START + TicketPopup::FLY_TIME;

// How much of a phase has passed, held at 0 before it and at 1 after it: share(0.75, 0.6, 0.3) is
// 0.5. `length` must not be zero.
double share(double time, double start, double length) {
    return std::clamp((time - start) / length, 0.0, 1.0);
}

}  // namespace

TicketPopup::TicketPopup() : engine::Node2D("TicketPopup") {
    blocker_ = &add_child<engine::Control>("TicketBlocker");
    blocker_->set_mouse_filter(engine::MouseFilter::STOP);
    blocker_->hide();
    hide();
}

void TicketPopup::set_block_rect(const engine::Rect2& rect) {
    blocker_->set_rect(rect);
}

// A call during a flight restarts the clock for the new voucher, and `done` then comes only for
// that one.
void TicketPopup::show_popup(Vec2 from, Vec2 to, const std::string& kind) {
    label = kind;
    from_ = from;
    to_ = to;
    control_ = (from + to) * 0.5f + CURVE_PULL;
    time_ = 0.0;
    trail_.clear();
    active = true;
    progress = 0.0;
    fade = -1.0;
    ticket_position = from + RISE;
    ticket_scale = 0.0f;
    ticket_rotation = 0.0f;
    show();
    blocker_->show();
}

void TicketPopup::process(double delta) {
    if (!active) return;
    double before = time_;
    time_ += delta;
    double grow = share(time_, GROW_START, GROW_TIME);
    ticket_scale = static_cast<float>(engine::ease(Transition::BACK, Ease::OUT, grow));
    if (time_ < FLY_START) {
        double rise = share(time_, GROW_START, RISE_TIME);
        ticket_position =
            (from_ + RISE)
                .lerp(from_, static_cast<float>(engine::ease(Transition::BACK, Ease::OUT, rise)));
    }
    double grown = GROW_START + GROW_TIME;
    // Comparing the clock before and after this frame makes the tutorial check run once per
    // voucher, however long the frame is.
    if (label == "snack" && before < grown && time_ >= grown)
        TutorialManager::get().check_specific("tickets-1");
    if (time_ >= FLY_START) {
        double v = engine::ease(Transition::SINE, Ease::OUT, share(time_, FLY_START, FLY_TIME));
        progress = v;
        float u = static_cast<float>(v);
        // A quadratic Bezier curve: at u = 0.5 the start, control point and end weigh 0.25, 0.5
        // and 0.25.
        ticket_position =
            from_ * ((1 - u) * (1 - u)) + control_ * (2 * (1 - u) * u) + to_ * (u * u);
        ticket_rotation = u - 0.5f;
        // `d` stays 1 up to a progress of 0.85 and then falls to 0. At 0.925 it is 0.5, which
        // gives a fade of -0.15.
        double d = 1.0 - std::clamp((progress - DISSOLVE_START) / (1.0 - DISSOLVE_START), 0.0, 1.0);
        fade = 0.7 - 1.7 * d;
        if (progress <= TRAIL_END) trail_.push_back(ticket_position);
    }
    // One spark leaves per frame, so past TRAIL_END the trail shrinks from its oldest end instead
    // of vanishing at once.
    if (trail_.size() > TRAIL_LENGTH || (progress > TRAIL_END && !trail_.empty()))
        trail_.pop_front();
    if (time_ >= END) {
        // The state is cleared before the signal, so a listener that calls show_popup() from
        // `done` does not have its new voucher hidden again.
        active = false;
        hide();
        blocker_->hide();
        done.emit(label);
    }
}

void TicketPopup::draw(engine::Renderer& r) {
    if (!active) return;
    for (size_t i = 0; i < trail_.size(); ++i) {
        float age = static_cast<float>(i + 1) / static_cast<float>(TRAIL_LENGTH);
        r.draw_circle(trail_[i], 2.0f + 5.0f * age, engine::Color(1.0f, 0.95f, 0.7f, 0.6f * age));
    }
    if (ticket_scale <= 0.0f) return;
    // Whole at a fade of -1, gone at 0.7.
    float whole = static_cast<float>(std::clamp((0.7 - fade) / 1.7, 0.0, 1.0));
    float s = 1.4f * ticket_scale;
    VoucherPicture::draw(r, engine::Transform2D::make(ticket_position, ticket_rotation, {s, s}),
                         label == "cocktail", whole);
}

}  // namespace game
