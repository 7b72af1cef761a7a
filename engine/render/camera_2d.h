#pragma once
// The view onto the main canvas (layer 0). The camera's position plus its offset is the world
// point at the centre of the screen; world units times zoom are pixels, so a zoom above 1
// magnifies. One camera per tree is current: the first enabled one to enter, or the last made
// current. Inside a tree the camera follows the tree's viewport size.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace engine {

class SceneTree;

class Camera2D : public Node2D {
public:
    Camera2D();

    /// The current camera of `tree`, null when it has none.
    static Camera2D* current_in(SceneTree& tree);

    Vec2 get_zoom() const { return zoom_; }
    void set_zoom(Vec2 zoom) {
        zoom_ = zoom;
        view_changed();
    }
    /// Added to the position, in world units (for shakes and pushes).
    Vec2 get_offset() const { return offset_; }
    void set_offset(Vec2 offset) {
        offset_ = offset;
        view_changed();
    }
    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_current() const { return current_; }
    void make_current();

    /// The screen size the camera centres on: the tree's while the camera is in one.
    Vec2 get_viewport_size() const { return viewport_size_; }
    void set_viewport_size(Vec2 size) {
        viewport_size_ = size;
        view_changed();
    }

    /// The world point at the screen's centre.
    Vec2 get_screen_center_position() const { return get_global_position() + offset_; }
    /// From world space to screen pixels.
    Transform2D get_canvas_transform() const;
    Vec2 screen_to_world(Vec2 screen_point) const;
    Vec2 world_to_screen(Vec2 world_point) const {
        return get_canvas_transform().xform(world_point);
    }

    void enter_tree() override;
    void exit_tree() override;

    static constexpr const char* GROUP = "_cameras";

protected:
    /// Called in the tree after the viewport's size changed (already stored).
    virtual void viewport_resized() {}
    void inherited_changed(unsigned what) override;
    void ancestors_changed() override;

private:
    void pass_current_on();
    /// Tells `tree` which camera is current after a change of any camera's flags or presence.
    static void find_current(SceneTree& tree);
    void view_changed() { view_kept_ = false; }
    Vec2 zoom_{1, 1};
    Vec2 offset_;
    Vec2 viewport_size_{1280, 720};
    bool enabled_ = true;
    bool current_ = false;
    ConnectionId viewport_connection_ = 0;
    // The view is asked for every item on the main canvas and every pointer question, and
    // changes only when the camera moves, zooms or shifts, or the viewport resizes: kept until
    // then, with its inverse.
    mutable bool view_kept_ = false;
    mutable Transform2D view_;
    mutable Transform2D view_inverse_;
};

}  // namespace engine
