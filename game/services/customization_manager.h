#pragma once
// The table cosmetics the player has equipped, one of each type, kept in the profile's
// `customization` map (type number -> cosmetic id), and the one being previewed on the
// customization screen. Whatever shows a table or the shop follows `cosmetics_changed`.

#include "engine/core/signal.h"
#include "game/data/cosmetic.h"
#include "game/services/service.h"

#include <array>
#include <string>

namespace game {

class CustomizationManager : public Service<CustomizationManager> {
public:
    using COSMETIC_TYPE = Cosmetic::COSMETIC_TYPE;
    /// The default cosmetic of each type, by type number.
    static constexpr std::array<const char*, 5> DEFAULTS = {
        "FLOOR_BASIC", "WALLS_BASIC", "TEXTURE_BASIC", "COLORS_BASIC", "bar_default"};
    static constexpr const char* HALLOWEEN_BAR = "bar_halloween";
    static constexpr const char* CHRISTMAS_BAR = "bar_christmas";

    /// The equipped cosmetic of the type: the profile's, else (none saved, or one the content
    /// lacks or of another type) the type's default, else the type's first; null when the
    /// content has none of the type.
    CosmeticPtr get_cosmetic(COSMETIC_TYPE type) const;
    /// What a table shows for the type: the previewed cosmetic when it is of the type, else the
    /// equipped one.
    CosmeticPtr get_shown_cosmetic(COSMETIC_TYPE type) const;
    /// Equips it in the profile (written by the next save) and tells the tables.
    void set_cosmetic(const Cosmetic& cosmetic);
    bool is_unlocked(const Cosmetic& cosmetic) const;
    std::string get_unlock_requirement(const Cosmetic& cosmetic) const;
    /// From the profile's saved bar entry; the default bar is neither.
    bool is_halloween_applied() const;
    bool is_christmas_applied() const;

    /// Shown instead of the equipped cosmetic of its type; only the customization screen sets
    /// it.
    CosmeticPtr overwrite_cosmetic;
    /// A cosmetic was equipped or previewed, or the profile's cosmetics were replaced.
    engine::Signal<> cosmetics_changed;

private:
    std::string saved_id(COSMETIC_TYPE type) const;
};

}  // namespace game
