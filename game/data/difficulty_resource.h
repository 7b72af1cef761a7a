#pragma once
// A difficulty: the target round, the score requirement, hearts, the bars and the cube rhythm.
// Stored as content/data/difficulties_data/<ID>.json; the camel-case field names are those of
// the content files.

#include "game/data/custom_resource.h"

#include <memory>
#include <string>

namespace game {

class DifficultyResource : public CustomResource {
public:
    void read(RecordReader& reader) override;

    /// The translated name.
    std::string get_formatted_name() const;

    std::string name;
    int numRounds = 10;
    int scoreRequirementModifier = 0;
    int shotsModifier = 0;
    int maxHp = 4;
    bool onlySetBalls = false;
    bool hasCocktailBar = false;
    bool has_tapas_bar = false;
    /// 1: a cube level every fourth level; 2: every third; anything else: none.
    int cursedBallAmount = 0;
    std::string difficultyImage;
    std::string difficultyIcon;
    bool can_be_chosen = false;
    std::string description;
    std::string requires_achievement;
};

using DifficultyResourcePtr = std::shared_ptr<const DifficultyResource>;

}  // namespace game
