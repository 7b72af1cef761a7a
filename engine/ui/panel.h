#pragma once
// A drawn box behind other controls: its own style, or the theme's "panel".

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace engine {

class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    const StyleBox& get_style() const;
    void set_style(StyleBox style) { style_ = style; }
    void clear_style() { style_.reset(); }

    void draw_control(Renderer& renderer) override;

private:
    std::optional<StyleBox> style_;
};

}  // namespace engine
