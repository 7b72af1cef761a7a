#pragma once
// A table cosmetic: a floor, walls, table cloth, palette or bar look. A cosmetic won by clearing a
// difficulty with a deck names both; the ball database turns that into its win achievement at
// start. Stored as content/data/cosmetics/<ID>.json.

#include "game/data/custom_resource.h"
#include "game/data/deck_resource.h"
#include "game/data/surface_look.h"
#include "game/data/table_color.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Cosmetic : public CustomResource {
public:
    /// The number is the key of the equipped cosmetic in the profile.
    enum class COSMETIC_TYPE { SHOP_FLOOR, TABLE_WALLS, TABLE_MAIN, GRADIENT, BAR };
    static constexpr std::array<const char*, 5> TYPE_NAMES = {"SHOP_FLOOR", "TABLE_WALLS",
                                                              "TABLE_MAIN", "GRADIENT", "BAR"};

    void read(RecordReader& reader) override;

    // `deck` is its deck as the ball database finds it by `deck_id`; the records hold no
    // database, and a deck it does not find leaves the id to name it.
    /// The translated name of its deck.
    std::string get_localized_name(const DeckResourcePtr& deck) const;
    /// The title for a bar or a cosmetic of no deck; otherwise the kind ("UI_WALLS", ...),
    /// " / " and the deck's name.
    std::string get_full_localized_name(const DeckResourcePtr& deck) const;

    /// A floor, walls or cloth: its `texture` is a surface look.
    bool is_surface() const;
    /// The look its `texture` names; a plain one when it names none.
    SurfaceLook get_surface_look() const;

    std::string requires_achievement;
    std::string required_difficulty_id;
    std::string title;
    COSMETIC_TYPE type = COSMETIC_TYPE::SHOP_FLOOR;
    /// A surface look for a floor, walls or cloth; the bar's picture ("emoji:X") for a bar.
    std::string texture;
    /// The palette of a GRADIENT cosmetic.
    std::optional<TableColor> extra_resource;
    std::string deck_id;
};

using CosmeticPtr = std::shared_ptr<const Cosmetic>;

}  // namespace game
