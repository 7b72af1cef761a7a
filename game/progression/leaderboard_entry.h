#pragma once
// One row of a daily leaderboard: the place, the player's name (outside text, shown exactly as
// it came), the score and its medal; the player's own row is tinted.

#include <cstdint>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class LeaderboardEntry : public engine::BoxContainer {
public:
    static constexpr engine::Vec2 SIZE{460.0f, 40.0f};

    LeaderboardEntry();

    void setup(const std::string& title, int64_t score, int medal_index, int position, bool is_own);
    void draw_control(engine::Renderer& renderer) override;

    engine::RichTextLabel* place_label = nullptr;
    engine::RichTextLabel* name_label = nullptr;
    engine::RichTextLabel* score_label = nullptr;
    int medal = 0;
    bool own = false;
};

}  // namespace game
