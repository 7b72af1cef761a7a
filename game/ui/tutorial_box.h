#pragma once
// A hint's speech box: a panel whose text types itself out letter by letter with a chatter,
// bobbing gently, a timer ring in its corner that fills while the hint may not be closed yet,
// and the speaker's portrait at its side. A box popped where the last one stood (a chain of
// hints) does not pop in from nothing again: its portrait squashes instead.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

#include <string>

namespace engine {
class RichTextLabel;
}

namespace game {

class TutorialBox : public engine::Node2D {
public:
    static constexpr double TYPE_TIME_PER_CHAR = 0.015;
    static constexpr double CHATTER_STEP = 0.1;
    static constexpr float WIDTH = 440.0f;
    static constexpr float PORTRAIT = 96.0f;
    /// Where the last box was popped up; shared by every box.
    static inline engine::Vec2 last_pos{-1000.0f, -1000.0f};

    TutorialBox();

    /// Lays the panel out for `text` (formatted) without showing it: its size is known before
    /// the box is placed.
    void measure(const std::string& text);
    /// Shows the box with its panel centred on `pos` and starts typing `text` (formatted).
    void popup(engine::Vec2 pos, const std::string& text);
    void set_progress(float progress);
    /// The portrait picture's path in the content; empty shows none.
    void set_portrait(const std::string& path);
    void disappear();
    /// The panel's size, portrait included.
    engine::Vec2 panel_size() const;

    bool speaking = false;
    /// The wait ring's fill, 0..1.
    float progress = 0.0f;
    /// The panel's shine across it, 0..1.
    float streak = 1.0f;
    /// The text has finished typing.
    engine::Signal<> finished;

    engine::RichTextLabel& label() const { return *label_; }

private:
    void process(double delta) override;
    void start_streak(double delay);

    /// Draws the panel, its ring and its portrait, and holds the label.
    class Panel;
    Panel* panel_ = nullptr;
    engine::RichTextLabel* label_ = nullptr;
    std::string portrait_;
    std::string text_;
    engine::Vec2 portrait_scale_{1.0f, 1.0f};
    double typing_time_ = 0.0;
    double typing_length_ = 0.0;
    double sound_t_ = 0.0;
    double streak_delay_ = 0.0;
    double streak_time_ = -1.0;
};

}  // namespace game
