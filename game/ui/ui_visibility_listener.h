#pragma once
// Shows or hides parts of the interface with the developer's switch of the interface: at its
// start as the switch stands, and at every change.

#include "engine/core/node.h"
#include "engine/render/canvas_item.h"

#include <vector>

namespace game {

class UiVisibilityListener : public engine::Node {
public:
    explicit UiVisibilityListener(std::vector<engine::CanvasItem*> targets);

    void enter_tree() override;

private:
    void apply(bool visible);

    std::vector<engine::Handle<engine::CanvasItem>> targets_;
};

}  // namespace game
