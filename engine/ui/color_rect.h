#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A rectangle of one colour (dimming underlays, bars, backgrounds).
class ColorRect : public Control {
public:
    explicit ColorRect(Color color = Color::white(), std::string name = "ColorRect")
        : Control(std::move(name)), color_(color) {}

    Color get_color() const { return color_; }
    void set_color(Color color) { color_ = color; }

    void draw_control(Renderer& renderer) override;

private:
    Color color_;
};

}  // namespace engine
