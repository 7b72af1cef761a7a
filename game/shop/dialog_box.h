#pragma once
// A character's speech box: a bubble whose line types itself out at a steady rate with a chatter
// sound, then stays until the next line or until it is hidden. A line too long for the bubble
// makes it taller, upward from its tail, so that every word shows.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

#include <string>

namespace engine {
class RichTextLabel;
}

namespace game {

class DialogBox : public engine::Node2D {
public:
    /// Seconds per character of the line, markup included.
    static constexpr double TYPE_TIME_PER_CHAR = 0.015;
    static constexpr double CHATTER_STEP = 0.1;
    /// Its width, and its least height.
    static constexpr engine::Vec2 SIZE{330.0f, 118.0f};
    /// How far the bubble's tail reaches below it.
    static constexpr float TAIL = 26.0f;

    /// The bubble with its tail, around the box's origin (the tail's root), at its line's height.
    engine::Rect2 bubble_rect() const {
        return {{-SIZE.x * 0.5f, -height_}, {SIZE.x, height_ + TAIL}};
    }

    DialogBox();

    void draw(engine::Renderer& renderer) override;

    /// Shows the line; the same line again types anew only with `force_redo`.
    void show_text(const std::string& text, bool force_redo = false);
    void hide_text();

    bool speaking = false;
    std::string text;
    double typing_time = 0.0;
    double typing_length = 0.0;
    double chatter_clock = 0.0;
    /// The line is fully typed.
    engine::Signal<> finished;

    const engine::RichTextLabel& label() const { return *label_; }

private:
    void process(double delta) override;

    engine::RichTextLabel* label_ = nullptr;
    float height_ = SIZE.y;
};

}  // namespace game
