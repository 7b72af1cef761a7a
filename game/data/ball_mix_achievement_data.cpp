/*
 * Fills a mix achievement's two ball ids and its title from the record reader.
 */
#include "game/data/ball_mix_achievement_data.h"

#include "game/data/record_reader.h"

namespace game {

void BallMixAchievementData::read(RecordReader& reader) {
    reader.read("id_a", id_a);
    reader.read("id_b", id_b);
    reader.read("title", title);
}

}  // namespace game
