#pragma once
// A ball of the build as the bars' screens show it: its sphere with its face (a mixed ball turns
// slowly, showing both), its level stars and its score. Focusable and pressable like a button,
// so a pointer, a touch, the keyboard and a pad all pick it; pointed at or focused, it opens its
// ball's card.

#include "engine/ui/base_button.h"
#include "game/data/ball_item.h"

namespace game {

class BallIcon : public engine::BaseButton {
public:
    static constexpr float SIZE = 76.0f;
    static constexpr float MIXED_TURN_RATE = 1.2f;
    /// The band of level stars above the sphere.
    static constexpr float STARS_BAND = 10.0f;

    explicit BallIcon(float size = SIZE);

    /// Null shows an empty place.
    void set_item(BallItemPtr item);
    const BallItemPtr& item() const { return item_; }
    /// The sphere's centre, below the icon's top.
    float centre_y() const { return STARS_BAND + size_ * 0.5f; }
    /// An empty place draws as a dashed ring; `label` names it ("" for none).
    std::string empty_label;
    /// Drawn dimmed and taking no press.
    void set_dimmed(bool dimmed);
    /// Crossed out: it may not go with the ball beside it.
    bool crossed = false;

    void draw_control(engine::Renderer& renderer) override;

protected:
    void size_changed() override;

private:
    void process(double delta) override;
    /// Its ball's card follows the pointer and the focus.
    void hover_item();

    class Sphere;
    class Cross;
    Sphere* sphere_ = nullptr;
    Cross* cross_ = nullptr;
    BallItemPtr item_;
    float size_;
    float turn_ = 0.0f;
    float hover_ = 0.0f;
    bool dimmed_ = false;
};

}  // namespace game
