#pragma once
// A ball definition's picture: the spinning ball with its outline and shadow. Unlocked it shows
// the ball and its card; a ball the player has not seen may take the locked look (the locked
// ball's face, a black outline, the locked card) and stands still; a pending picture shows only
// a pip and opens no card.

#include "game/data/ball_item.h"
#include "game/ui/display_item.h"

namespace game {

class BallSphere;

class DisplayItemBall : public DisplayItem {
public:
    /// How far the wobble turns the ball about its two axes.
    static constexpr double WOBBLE_X = 0.2;
    static constexpr double WOBBLE_Y = 0.15;
    static constexpr double WOBBLE_RATE = 3.0;
    /// The outline's share of the main colour mixed toward black.
    static constexpr float OUTLINE_DARKEN = 0.3f;

    DisplayItemBall();

    /// Shows `data` with a new item at its base score. With `ignore_unlock` off, a ball the
    /// player has not seen takes the locked look unless `force_unlocked` was ever given.
    void set_data(BallResourcePtr data, bool ignore_unlock = true, bool force_unlocked = false);
    /// Only the look: the locked ball's face and a black outline.
    void set_locked();
    /// A pip in place of the ball; no card.
    void set_pending();

    void draw(engine::Renderer& renderer) override;

    BallItemPtr ball_item;
    bool is_locked = false;
    /// Once forced, every later `set_data` shows the ball.
    bool unlocked = false;
    bool is_pending = false;
    double t = 0.0;
    engine::Color outline_color = engine::Color::black();

protected:
    void on_hover() override;
    void on_unhover() override;

    BallSphere* sphere_ = nullptr;

private:
    void ready() override;
    void process(double delta) override;
};

}  // namespace game
