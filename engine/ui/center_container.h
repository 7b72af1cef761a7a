#pragma once
// Every child at its minimum size, centred.

#include "engine/ui/container.h"

namespace engine {

class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}

    Vec2 get_minimum_size() const override;

protected:
    void sort_children() override;
};

}  // namespace engine
