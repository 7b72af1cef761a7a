#pragma once
// A ball set: the family a ball belongs to, offered by the shop as one of a run's sets.
// Stored as content/data/sets_data/<ID>.json.

#include "game/data/custom_resource.h"

#include <memory>
#include <string>

namespace game {

class BallSet : public CustomResource {
public:
    void read(RecordReader& reader) override;

    std::string name;
    std::string poster;
    std::string small_icon;
    std::string description;
    bool can_be_chosen_by_shop = false;
    std::string requires_achievement;
};

using BallSetPtr = std::shared_ptr<const BallSet>;

}  // namespace game
