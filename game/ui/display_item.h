#pragma once
// An item's picture outside the shop's draggable items (set-up cards, summaries, grids): it
// cannot be moved, but tells the hover state when the pointer is on it, so that the hover card
// explains it. Kinds of picture say what being hovered means.

#include "engine/render/node_2d.h"
#include "game/data/ball_resource.h"

#include <string>

namespace game {

class DisplayItem : public engine::Node2D {
public:
    /// The pointer is on the picture within this distance of its centre, in its own units.
    static constexpr float RADIUS = 32.0f;

    explicit DisplayItem(std::string name = "DisplayItem");

    /// The definition shown; empty for none.
    BallResourcePtr display_resource;
    /// Off: the picture never reports hover.
    bool has_hover = true;
    bool hover = false;

protected:
    /// The pointer test of the frame; kinds with a frame step of their own call it from there.
    void update_hover();
    /// Every frame the pointer is on it, and every other frame; nothing by default.
    virtual void on_hover() {}
    virtual void on_unhover() {}

private:
    void process(double delta) override;
    /// Whether `screen_point` lies inside every clip rectangle of the items above.
    bool inside_clips(engine::Vec2 screen_point) const;
    /// Whether the pointer, in screen pixels, is on the picture and not clipped away.
    bool under_pointer(engine::Vec2 pointer) const;
};

}  // namespace game
