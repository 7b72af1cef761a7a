#pragma once

#include "engine/ui/box_container.h"

namespace engine {

/// Children left to right.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = "HBoxContainer")
        : BoxContainer(false, std::move(name)) {}
};

}  // namespace engine
