/*
 * Places and scales a control from the camera's zoom, once on the frame after it enters the tree
 * and again at each zoom change until it leaves.
 */
#include "game/ui/aligned_control.h"

#include "engine/core/wait.h"
#include "game/services/global.h"
#include "game/table/camera.h"

namespace game {

AlignedControl::AlignedControl(UIAlign align_to, float pad, std::string name)
    : engine::Control(std::move(name)), align_to(align_to), pad(pad) {}

void AlignedControl::enter_tree() {
    engine::Control::enter_tree();
    Global::get().zoom_changed.connect(this, [this](engine::Vec2 zoom) { align(zoom); });
    (void)align_next_frame();
}

void AlignedControl::exit_tree() {
    // The handler captures this control and is connected at each entry, so it is dropped here;
    // otherwise a second entry would align twice.
    Global::get().zoom_changed.disconnect_all(this);
    engine::Control::exit_tree();
}

engine::Task<> AlignedControl::align_next_frame() {
    co_await engine::next_frame();
    align(Global::get().zoom());
}

void AlignedControl::align(engine::Vec2 zoom) {
    const Camera* camera = Global::get().camera().get();
    if (align_to == UIAlign::None || !camera) return;
    // The horizontal zoom sets both axes, which keeps the proportions: a zoom of 0.8 gives a scale
    // of 1.2.
    set_scale({ZOOM_SCALE * zoom.x, ZOOM_SCALE * zoom.x});
    engine::Vec2 at = camera->get_screen_ui_position(align_to, pad);
    if (align_to == UIAlign::TopCenter) at.x -= get_size().x * 0.5f;
    set_position(at);
}

}  // namespace game
