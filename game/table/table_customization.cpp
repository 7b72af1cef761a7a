/*
 * Reads the player's cosmetics from CustomizationManager and writes them to the table's looks,
 * pockets, score gauge and floor. ready() subscribes apply() to changes and runs it once for the
 * starting state. Surfaces and the palette come from the shown cosmetic, which a preview can
 * replace, whereas the base and light colours come from the equipped gradient.
 */
#include "game/table/table_customization.h"

#include "game/services/customization_manager.h"
#include "game/table/floor_surface.h"
#include "game/table/pocket.h"
#include "game/table/table.h"
#include "game/ui/score_display_diamond.h"

#include <vector>

namespace game {

using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;

namespace {

SurfaceLook shown_surface(COSMETIC_TYPE type) {
    CosmeticPtr cosmetic = CustomizationManager::get().get_shown_cosmetic(type);
    return cosmetic ? cosmetic->get_surface_look() : SurfaceLook{};
}

// A missing gradient, or one without its extra resource, gives the default palette, so callers get
// a full array either way.
std::array<engine::Color, TableLooks::PALETTE_SIZE> palette_of(const CosmeticPtr& cosmetic) {
    if (!cosmetic || !cosmetic->extra_resource) return TableLooks::DEFAULT_PALETTE;
    return TableLooks::full_palette(cosmetic->extra_resource->colors);
}

}  // namespace

TableCustomization::TableCustomization(Table& table)
    : engine::Node("TableCustomization"), table_(table) {}

void TableCustomization::ready() {
    CustomizationManager::get().cosmetics_changed.connect(this, [this] { apply(); });
    apply();
}

void TableCustomization::apply() {
    const CustomizationManager& looks = CustomizationManager::get();
    table_.looks.cloth_look = shown_surface(COSMETIC_TYPE::TABLE_MAIN);
    table_.looks.walls = shown_surface(COSMETIC_TYPE::TABLE_WALLS);
    const auto palette = palette_of(looks.get_shown_cosmetic(COSMETIC_TYPE::GRADIENT));
    table_.looks.palette = palette;
    table_.base_color = get_base_color();
    // applied_palette_ starts as the default palette, so a first apply() with that palette hands
    // nothing on; this relies on the pockets and gauge starting in those colours.
    if (palette != applied_palette_) {
        applied_palette_ = palette;
        const std::vector<engine::Color> colors(palette.begin(), palette.end());
        for (Pocket* pocket : table_.pockets) pocket->set_colors(colors);
        table_.score_display_diamond->set_colors(colors);
    }
    apply_floor();
}

// The floor is borrowed, not owned: pass null before it is destroyed, since each later apply()
// uses the pointer.
void TableCustomization::set_shop_floor(FloorSurface* floor) {
    shop_floor_ = floor;
    apply_floor();
}

void TableCustomization::apply_floor() {
    if (shop_floor_) shop_floor_->set_floor(shown_surface(COSMETIC_TYPE::SHOP_FLOOR));
}

std::array<engine::Color, TableLooks::PALETTE_SIZE> TableCustomization::equipped_palette() {
    return palette_of(CustomizationManager::get().get_cosmetic(COSMETIC_TYPE::GRADIENT));
}

engine::Color TableCustomization::get_base_color() const {
    return equipped_palette()[1];
}

engine::Color TableCustomization::get_light_color() const {
    return equipped_palette()[3];
}

}  // namespace game
