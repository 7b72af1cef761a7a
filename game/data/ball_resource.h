#pragma once
// The definition of one ball, cube (a ball of the set "NEGATIVE") or snack (a record of the snack
// folder): what it is called, how it looks, how rare it is and what it scores. Read-only once
// loaded; run-time state lives in BallItem.
//
// Stored as content/data/balls_data/<ID>.json (snacks in passives_data/) with the field names
// below; "rarity" and "passive_special_section" by member name, colours as "#rrggbb", lists as
// JSON arrays of texts. Absent fields take the defaults below.

#include "game/data/custom_resource.h"
#include "game/data/rarity.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game {

enum class SpecialSection { NONE, HALLOWEEN };
inline constexpr std::array<const char*, 2> SPECIAL_SECTION_NAMES = {"NONE", "HALLOWEEN"};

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
};

using BallResourcePtr = std::shared_ptr<const BallResource>;

}  // namespace game
