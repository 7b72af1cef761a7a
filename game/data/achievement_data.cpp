#include "game/data/achievement_data.h"

#include "game/data/record_reader.h"

namespace game {

void AchievementData::read(RecordReader& reader) {
    reader.read("id", id);
    reader.read("title", title);
    reader.read("description", description);
    reader.read("condition", condition);
    reader.read("amount", amount);
    reader.read("is_per_round", is_per_round);
    reader.read("queues_popup", queues_popup);
    reader.read("shows_toast", shows_toast);
    reader.read("required_deck_id", required_deck_id);
    reader.read("required_difficulty_id", required_difficulty_id);
    reader.read_enum("show_state", show_state, std::span(SHOW_STATE_NAMES));
    reader.read_enum("group", group, std::span(GROUP_NAMES));
    reader.read("is_single_time", is_single_time);
    reader.read("within_group_order", within_group_order);
    reader.read("extra_localization_tokens", extra_localization_tokens);
}

}  // namespace game
