#pragma once
// The drawer's cosmetics of one type: a title over a grid of options, the one selected outlined
// and the equipped one checked.

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "game/data/cosmetic.h"

#include <string>
#include <vector>

namespace engine {
class GridContainer;
class Label;
}  // namespace engine

namespace game {

class CustomizationOption;

class CustomizationGroup : public engine::BoxContainer {
public:
    static constexpr int COLUMNS = 5;

    CustomizationGroup();

    /// The group's type is its first cosmetic's.
    void setup(const std::string& title_key, const std::vector<CosmeticPtr>& cosmetics);
    void update_selection(const CosmeticPtr& selected);
    /// The grid has room for this many options a row.
    void set_columns(int columns);

    std::vector<CustomizationOption*> options;
    engine::Signal<CosmeticPtr> cosmetic_clicked;

private:
    engine::Label* title_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    std::string title_key_;
};

}  // namespace game
