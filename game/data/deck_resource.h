#pragma once
// A starting deck: the build a run begins with and the run's own ball set. The ids "DAILY" and
// "Z_CREATIVE" belong to the daily challenge and creative mode. Stored as
// content/data/decks_data/<ID>.json.

#include "game/data/custom_resource.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class DeckResource : public CustomResource {
public:
    void read(RecordReader& reader) override;

    /// The deck that offers every unlocked set instead of one of its own.
    static constexpr const char* ALL_SETS = "ALL";

    std::string name;
    std::string description;
    bool show_description = false;
    std::string ball_set;
    /// Ball ids by build slot; "" leaves a slot empty.
    std::vector<std::string> balls;
    std::string requires_achievement;
    bool can_be_chosen = false;
    std::string decoration1;
    std::string decoration2;
    std::string small_icon;
    bool no_crowns = false;
};

using DeckResourcePtr = std::shared_ptr<const DeckResource>;

}  // namespace game
