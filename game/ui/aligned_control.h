#pragma once
// A control of a screen layer kept at a corner of the screen, or its top centre, inside the
// phone's safe area, and grown with the camera's zoom so it reads the same on every window: one
// frame after it enters the tree and at every zoom change it takes the camera's screen anchor.
// It stays where it is with no anchor (None) or no camera.

#include "engine/core/task.h"
#include "engine/ui/control.h"
#include "game/services/world_view.h"

namespace game {

class AlignedControl : public engine::Control {
public:
    /// Its scale is this many times the camera's zoom.
    static constexpr float ZOOM_SCALE = 1.5f;

    explicit AlignedControl(UIAlign align_to = UIAlign::None, float pad = 0.0f,
                            std::string name = "AlignedControl");

    void enter_tree() override;
    void exit_tree() override;

    UIAlign align_to;
    float pad;

private:
    void align(engine::Vec2 zoom);
    engine::Task<> align_next_frame();
};

}  // namespace game
