#include "game/ui/aligned_element.h"

#include "engine/core/wait.h"
#include "game/services/global.h"

namespace game {

AlignedElement::AlignedElement(UIAlign align_to, std::string name)
    : engine::Node2D(std::move(name)), align_to(align_to) {}

void AlignedElement::enter_tree() {
    engine::Node2D::enter_tree();
    // The camera tells its zoom once it has refitted itself to a new size, so the anchor read
    // then is the new window's.
    Global::get().zoom_changed.connect(this, [this](engine::Vec2) { align(); });
    (void)align_next_frame();
}

void AlignedElement::exit_tree() {
    Global::get().zoom_changed.disconnect_all(this);
    engine::Node2D::exit_tree();
}

engine::Task<> AlignedElement::align_next_frame() {
    co_await engine::next_frame();
    align();
}

void AlignedElement::align() {
    if (align_to == UIAlign::None) return;
    set_global_position(Global::get().get_ui_position(align_to));
}

}  // namespace game
