#pragma once
// The definition of one ball, cube (a ball of the set "NEGATIVE") or snack (a record of the snack
// folder): what it is called, how it looks, how rare it is and what it scores. Read-only once
// loaded; run-time state lives in BallItem.
//
// Stored as content/data/balls_data/<ID>.json (snacks in passives_data/) with the field names
// below; "rarity", "passive_special_section" and "weight" by member name, colours as "#rrggbb",
// lists as JSON arrays of texts. Absent fields take the defaults below.

#include "game/data/custom_resource.h"
#include "game/data/rarity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

enum class SpecialSection { NONE, HALLOWEEN };
inline constexpr std::array<const char*, 2> SPECIAL_SECTION_NAMES = {"NONE", "HALLOWEEN"};

/// A ball's weight class, which gives it its mass and size on the table.
enum class WEIGHT_LEVEL { LIGHT, NORMAL, HEAVY, VERY_HEAVY };
inline constexpr std::array<const char*, 4> WEIGHT_LEVEL_NAMES = {"LIGHT", "NORMAL", "HEAVY",
                                                                  "VERY_HEAVY"};

class BallResource : public CustomResource {
public:
    void read(RecordReader& reader) override;

    /// The translated name.
    std::string get_formatted_name() const;
    /// The translated description at a level (1 to 5) with the level's values and plural forms
    /// filled in and "[br]" turned into line breaks.
    std::string get_formatted_description(int level) const;
    /// The value of a slash-separated level list for a level counted from 1, trimmed; "" when
    /// the list is empty or too short.
    static std::string level_value(const std::string& modifiers, int level);

    /// Lower rarity first; equal rarities by the record's file name.
    static bool compare_balls(const BallResource& a, const BallResource& b);

    bool is_cube() const { return from_set == "NEGATIVE"; }
    bool has_tag(const std::string& tag) const;

    std::string from_set;
    std::string name;
    std::string description;
    std::string level_modifiers;
    std::string level_modifiers2;
    std::string texture;
    /// The record whose face this one shares on purpose (the locked placeholders), "" for none.
    std::string face_variant_of;
    bool can_drop = false;
    RARITY rarity = RARITY::COMMON;
    std::vector<std::string> tags;
    int64_t base_score = 1;
    int start_level = 1;
    bool has_card = true;
    std::string requires_achievement;
    bool passive_has_number_in_round = false;
    std::vector<std::string> passive_requires_sets;
    bool passive_requires_extra_sets = false;
    SpecialSection passive_special_section = SpecialSection::NONE;

    // How the table's rules treat the ball. A mixed ball has a trait when either side has it.
    /// Upgrades leave its score as it is.
    bool ignores_upgrades = false;
    /// Abilities never pick it as a target.
    bool untargetable = false;
    /// No pocket takes it.
    bool unpocketable = false;
    /// No pocket takes it while an active ball with this id is on the table.
    std::string unpocketable_while_on_table;
    /// Pocketed, it still scores, then comes back at a free spot.
    bool respawns_when_pocketed = false;
    /// A pocket scores it by its multiplier alone, without the pocket's extra score.
    bool ignores_pocket_extra_score = false;
    /// Pocketing it scores 0.
    bool scores_nothing_when_pocketed = false;
    /// Its pocketing is reported with its score, but the score never joins the round.
    bool adds_nothing_to_round = false;
    /// Its score panel shows a score of 1, which other balls leave unsaid.
    bool shows_score_of_one = false;
    /// Draws a line to the last ball it touched.
    bool draws_death_line = false;
    /// The weight class the ball takes with this definition; absent, it keeps its class.
    std::optional<WEIGHT_LEVEL> weight;
};

using BallResourcePtr = std::shared_ptr<const BallResource>;

}  // namespace game
