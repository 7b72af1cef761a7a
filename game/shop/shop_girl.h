#pragma once
// The shopkeeper behind the ball counter. She greets each visit, remarks on purchases, sales,
// rerolls and rare offers, and names a newly revealed ball set. Her lines are translation keys
// in lists, one list per kind of remark.

#include "game/data/ball_item.h"
#include "game/shop/npc.h"

#include <string>
#include <vector>

namespace game {

/// What a reaction of the shopkeeper may look at; each reaction reads its own fields.
struct ReactContext {
    bool won = false;
    int winstreak = 0;
    std::string set;
    BallItemPtr item;
    int times = 0;
    std::vector<BallItemPtr> items;
};

class ShopGirl : public Npc {
public:
    /// From this reroll of a visit on she remarks on the many rerolls.
    static constexpr int MANY_REROLLS = 5;
    static constexpr int WIN_STREAK = 5;
    static constexpr int SPEECH_LAYER = 150;

    ShopGirl();

    /// Says the line for a shop event ("first_intro", "round_start", "new_set", "sell", "buy",
    /// "reroll", "shop_stocked", "last_round", "win_streak", "lost_round", "welcome_back").
    void react(const std::string& event, const ReactContext& context = {});
    void react_none() { hide_text(); }

    std::vector<std::string> first_intro_lines, intro_lines, buy_lines, sell_lines, reroll_lines,
        legendary_lines, rare_lines, many_reroll_lines, last_round_lines, lost_round_lines,
        win_streak_lines, welcome_back_lines;
};

}  // namespace game
