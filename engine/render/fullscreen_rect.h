#pragma once
// A rectangle over the whole screen (or sub-viewport), drawn with the item's material: screen
// fades, overlays and post effects. Put it on a canvas layer to keep it above the world.

#include "engine/render/canvas_item.h"

namespace engine {

class FullscreenRect : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Color get_color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    void draw(Renderer& renderer) override;

private:
    Color color_ = Color::white();
};

}  // namespace engine
