#pragma once
// The fly-in of a newly granted ticket: the voucher pops up where it was won, then flies along a
// curve to its count beside the counter, turning as it goes and dissolving over the last of the
// way, a trail of sparks behind it. While it flies nothing in the shop takes a press.

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

#include <deque>
#include <string>

namespace engine {
class Control;
}

namespace game {

class TicketPopup : public engine::Node2D {
public:
    static constexpr double START_WAIT = 0.4;
    static constexpr double GROW_DELAY = 0.2;
    static constexpr double GROW_TIME = 0.3;
    static constexpr double RISE_TIME = 0.2;
    static constexpr double FLY_DELAY = 0.15;
    static constexpr double FLY_TIME = 0.65;
    /// The voucher starts this far below where it pops up.
    static constexpr engine::Vec2 RISE{0.0f, 90.0f};
    /// The curve's control point, from the middle of the way.
    static constexpr engine::Vec2 CURVE_PULL{-100.0f, -350.0f};
    /// The sparks stop past this share of the way; the voucher dissolves past the next.
    static constexpr double TRAIL_END = 0.7;
    static constexpr double DISSOLVE_START = 0.85;

    TicketPopup();

    /// Flies a "snack" or a "cocktail" voucher from `from` to `to`, in the shop's space.
    void show_popup(engine::Vec2 from, engine::Vec2 to, const std::string& label);
    /// The area the blocker covers while a voucher flies, in the shop's space.
    void set_block_rect(const engine::Rect2& rect);

    void draw(engine::Renderer& renderer) override;

    bool active = false;
    /// Along the curve, 0 to 1.
    double progress = 0.0;
    /// -1 before the flight; 0.7 - 1.7 d over the flight, d going from 1 to 0 past
    /// `DISSOLVE_START`.
    double fade = -1.0;
    std::string label;
    engine::Vec2 ticket_position;
    float ticket_scale = 0.0f;
    float ticket_rotation = 0.0f;
    /// The fly-in of a voucher of this kind is over.
    engine::Signal<std::string> done;

private:
    void process(double delta) override;

    engine::Control* blocker_ = nullptr;
    double time_ = 0.0;
    engine::Vec2 from_;
    engine::Vec2 to_;
    engine::Vec2 control_;
    std::deque<engine::Vec2> trail_;
};

}  // namespace game
