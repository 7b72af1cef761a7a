#pragma once
// How abilities turn one ball into another and hand the player new balls: a ball takes another
// item's definitions (a neighbour's, the front ball's), an egg hatches, a rat is crowned, a ball
// is rerolled into random definitions of the offered sets, a scrap ball turns into a tech ball,
// a gacha ball rolls a random ball; and new owned balls join the build (or the shop's inventory
// while it is open). The event listener tables follow every new id.
//
// The gacha, scrap and planet rolls reseed the shared generator from the run seed and their own
// roll counter first, so each roll depends only on the seed and how many of its kind came before.

#include "engine/core/math.h"
#include "game/data/ball_item.h"

#include <string>
#include <vector>

namespace game {

class Ball;
class EventListener;
class GameManager;

/// What `reroll_ball` may draw and where it writes.
struct RerollDef {
    std::vector<std::string> excluded_ids{};
    std::vector<std::string> required_tags{};
    bool permanent = true;
    bool do_left = true;
    bool do_right = false;
};

class Transforms {
public:
    /// Number balls never reroll into these.
    static inline const std::vector<std::string> NUMBER_IDS = {"1-BALL", "2-BALL", "4-BALL"};
    /// The gacha draws its rarity as at this round level.
    static constexpr int GACHA_LEVEL = 8;

    explicit Transforms(GameManager& game);

    /// For the round, `ball` takes `target`'s definitions on the chosen sides; a plain ball
    /// taking the left side of a mix becomes the whole mix.
    void transform_into_another(Ball& ball, const BallItem& target, bool do_left, bool do_right,
                                bool before_spawn = false);
    /// For the round, one side (or with -1 the whole ball) takes `target_data`.
    void transform_into_data(Ball& ball, BallResourcePtr target_data, int side);
    void transform_into_front(Ball& ball, bool do_left, bool do_right, bool before_spawn = false);
    /// A wisp rerolls the ball on the middle spot of the rack's third row for good, with a
    /// permanent buff of `amount`.
    void transform_and_buff_front(const Ball& source_ball, int64_t amount);
    /// A wisp turns the ball nearest `position` into a copy of the source's definitions.
    void transform_closest(const Ball& source_ball, engine::Vec2 position, int64_t buff);
    /// A wisp crowns a random rat: its "RAT" sides become "RAT-KING".
    void transform_rat(const Ball& source_ball, int64_t buff);
    void hatch_egg(Ball& ball);

    // --- random draws: a table ball (for the round unless permanent) or a shop ball (for good) -
    void reroll_ball(EventListener& target, RerollDef def = {});
    void reroll_scrap(EventListener& ball, const std::vector<std::string>& id_list, int side);
    void gacha(EventListener& ball, int side);

    // --- new owned balls -----------------------------------------------------------------------
    void obtain_scrap();
    /// False when the id names no ball or no slot is free.
    bool obtain_ball(const std::string& id, int level);
    void obtain_planet();

private:
    /// Reseeds the shared generator for the next roll of one kind and counts the roll.
    void _reseed(int& rolls);
    void after_change(EventListener& ball, const std::string& spawn_source, int side,
                      bool raise_spawn);

    GameManager& game_;
};

}  // namespace game
