#pragma once
// Mixing these two balls is an achievement of its own ("mix_" + first id + "_" + second id).
// Stored as content/data/mix_achievements/<name>.json.

#include <string>

namespace game {

class RecordReader;

class BallMixAchievementData {
public:
    void read(RecordReader& reader);

    std::string id_a;
    std::string id_b;
    std::string title;
};

}  // namespace game
