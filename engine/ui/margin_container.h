/*
 * Margins are kept by side and take effect through the minimum size and the child sort.
 */
#pragma once
// Every child fills the container less its margins.

#include <array>

#include "engine/ui/container.h"

namespace engine {

class MarginContainer : public Container {
public:
    explicit MarginContainer(std::string name = "MarginContainer");

    float get_margin(Side side) const { return margins_[static_cast<int>(side)]; }
    void set_margin(Side side, float margin);
    void set_margins(float all);

    Vec2 get_minimum_size() const override;

protected:
    void sort_children() override;

private:
    // Left, top, right, bottom: the values of Side must index it in this order.
    std::array<float, 4> margins_{0, 0, 0, 0};
};

}  // namespace engine
