#pragma once
// The small card over the customization screen that names what was tapped in the drawer and
// what unlocks it. It pops open from its centre with an overshoot and shrinks away when closed.

#include "engine/ui/control.h"

#include <string>

namespace engine {
class Label;
class RichTextLabel;
}  // namespace engine

namespace game {

class CosmeticUnlockPopup : public engine::Control {
public:
    static constexpr double OPEN_TIME = 0.25;
    static constexpr double CLOSE_TIME = 0.1;
    static constexpr engine::Vec2 SIZE{460.0f, 130.0f};

    CosmeticUnlockPopup();

    void open(const std::string& name, const std::string& requirement);
    void close();
    void draw_control(engine::Renderer& renderer) override;

    bool is_open() const { return opening_; }
    engine::Label* name_label = nullptr;
    /// The requirement may hold the game's markup.
    engine::RichTextLabel* requirement_label = nullptr;

private:
    void process(double delta) override;

    bool opening_ = false;
    double time_ = 0.0;
};

}  // namespace game
