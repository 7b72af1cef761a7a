#pragma once
// Dresses its table in the cosmetics the player has equipped (or the one being previewed): the
// cloth, the frame and the palette go to the table's looks, its pockets and its score gauge, the
// floor to the floor beside the table. It applies at start and again on every change.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/table/table_looks.h"

#include <array>

namespace game {

class FloorSurface;
class Table;

class TableCustomization : public engine::Node {
public:
    explicit TableCustomization(Table& table);

    void ready() override;
    void apply();
    /// The floor beside the table; it takes the floor look at once.
    void set_shop_floor(FloorSurface* floor);

    /// Colour 1, or 3, of the equipped palette; a preview does not count.
    engine::Color get_base_color() const;
    engine::Color get_light_color() const;

private:
    static std::array<engine::Color, TableLooks::PALETTE_SIZE> equipped_palette();
    void apply_floor();

    Table& table_;
    FloorSurface* shop_floor_ = nullptr;
    /// What the pockets and the gauge show, so a palette they hold already is not handed again
    /// (the gauge would restart its colour easing).
    std::array<engine::Color, TableLooks::PALETTE_SIZE> applied_palette_ =
        TableLooks::DEFAULT_PALETTE;
};

}  // namespace game
