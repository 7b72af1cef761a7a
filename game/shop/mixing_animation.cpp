#include "game/shop/mixing_animation.h"

#include "engine/render/renderer.h"
#include "game/effects/effect_manager.h"
#include "game/ui/ball_icon.h"

#include <algorithm>

namespace game {

using engine::Vec2;

namespace {

Vec2 lerp(Vec2 from, Vec2 to, float weight) {
    weight = std::clamp(weight, 0.0f, 1.0f);
    return from + (to - from) * weight;
}

}  // namespace

MixingAnimation::MixingAnimation() : engine::Control("MixingAnimation") {
    set_mouse_filter(engine::MouseFilter::STOP);
    for (BallIcon** icon : {&left_, &right_, &mixed_}) {
        *icon = &add_child<BallIcon>();
        (*icon)->set_mouse_filter(engine::MouseFilter::IGNORE);
        (*icon)->set_focus_mode(engine::FocusMode::NONE);
        (*icon)->set_size((*icon)->get_combined_minimum_size());
    }
    hide();
}

Vec2 MixingAnimation::centre_of(const BallIcon& icon) const {
    return icon.get_position() + Vec2{icon.get_size().x * 0.5f, icon.centre_y()};
}

void MixingAnimation::_place(BallIcon& icon, Vec2 at) {
    icon.set_position(at - Vec2{icon.get_size().x * 0.5f, icon.centre_y()});
}

void MixingAnimation::start(BallItemPtr left, BallItemPtr right, BallItemPtr mixed, Vec2 from_left,
                            Vec2 from_right, Vec2 to_result) {
    left_->set_item(std::move(left));
    right_->set_item(std::move(right));
    mixed_->set_item(std::move(mixed));
    _place(*left_, from_left);
    _place(*right_, from_right);
    result_at_ = to_result;
    left_->show();
    right_->show();
    mixed_->hide();
    t = 0.0;
    state = 0;
    center = (from_left + from_right) * 0.5f;
    running_ = true;
    show();
}

void MixingAnimation::process(double delta) {
    if (!running_) return;
    t += delta;
    const float dt = static_cast<float>(delta);
    if (state == 0) {
        _place(*left_, lerp(centre_of(*left_), center, dt * GATHER_RATE));
        _place(*right_, lerp(centre_of(*right_), center, dt * GATHER_RATE));
        if ((centre_of(*left_) - center).length() < MEET_DISTANCE) {
            left_->hide();
            right_->hide();
            _place(*mixed_, center);
            mixed_->show();
            EffectManager::get().spawn("upgrade", get_global_position() + center, 0.0f, this);
            state = 1;
            gathered.emit();
        }
        return;
    }
    if (t > SETTLE_START) _place(*mixed_, lerp(centre_of(*mixed_), result_at_, dt * SETTLE_RATE));
    if (t > DURATION) {
        running_ = false;
        mixed_->hide();
        hide();
        finished.emit();
    }
}

void MixingAnimation::draw_control(engine::Renderer& renderer) {
    // A soft veil over the bar while it mixes.
    renderer.draw_rounded_rect(engine::Rect2{{}, get_size()}, 16.0f,
                               engine::Color(0.05f, 0.04f, 0.1f, 0.25f));
}

}  // namespace game
