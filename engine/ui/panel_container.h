#pragma once
// A drawn box that holds its children inside the style's content margins.

#include <optional>

#include "engine/ui/container.h"
#include "engine/ui/style_box.h"

namespace engine {

class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = "PanelContainer");

    const StyleBox& get_style() const;
    void set_style(StyleBox style);

    Vec2 get_minimum_size() const override;
    void draw_control(Renderer& renderer) override;

protected:
    void sort_children() override;
    void on_theme_changed() override;

private:
    std::optional<StyleBox> style_;
};

}  // namespace engine
