#pragma once
// Stands where a tab of the customization screen will show its page (the achievements, the
// statistics) until that page is built: a card with the tab's title.

#include "engine/render/node_2d.h"

#include <string>

namespace game {

class TabPlaceholder : public engine::Node2D {
public:
    static constexpr engine::Vec2 SIZE{560.0f, 760.0f};

    explicit TabPlaceholder(std::string title_key);

    void draw(engine::Renderer& renderer) override;

    std::string title_key;
};

}  // namespace game
