#pragma once
// A world object kept at one of the view's anchors (a corner or the top or bottom centre, inside
// the phone's safe area): one frame after it enters the tree and whenever the window's size
// changes it moves to `get_ui_position` of Global. It stays where it is with no anchor (None).

#include "engine/core/task.h"
#include "engine/render/node_2d.h"
#include "game/services/world_view.h"

namespace game {

class AlignedElement : public engine::Node2D {
public:
    explicit AlignedElement(UIAlign align_to = UIAlign::None, std::string name = "AlignedElement");

    void enter_tree() override;
    void exit_tree() override;

    UIAlign align_to;

private:
    void align();
    engine::Task<> align_next_frame();
};

}  // namespace game
