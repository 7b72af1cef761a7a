#pragma once
// A cue: shots and a score requirement added to every round. "basic_cue" is the default,
// "cue_end_round" and "gambler_cue" have rules of their own. Stored as
// content/data/cues_data/<ID>.json.

#include "game/data/custom_resource.h"

#include <memory>
#include <string>

namespace game {

class CueResource : public CustomResource {
public:
    void read(RecordReader& reader) override;

    static constexpr const char* BASIC_CUE = "basic_cue";
    static constexpr const char* END_ROUND_CUE = "cue_end_round";
    static constexpr const char* GAMBLER_CUE = "gambler_cue";

    /// The translated name.
    std::string get_formatted_name() const;
    /// The translated description with "[br]" turned into line breaks.
    std::string get_formatted_description() const;

    std::string name;
    std::string description;
    std::string texture;
    bool show_description = false;
    bool can_be_chosen = false;
    int shots_modifier = 0;
    /// Whole percent applied on top of the difficulty's requirement.
    int score_requirement_modifier = 0;
};

using CueResourcePtr = std::shared_ptr<const CueResource>;

}  // namespace game
