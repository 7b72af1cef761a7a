#pragma once
// How abilities raise the score of table balls and give them statuses: almost every operation
// sends one wisp per target from the ability's effect position, and the change lands when the
// wisp arrives (see Wisp). The senders choose targets and fill the cargo, and hand every wisp
// the run's landing (WispArrival); they keep no state.

#include "engine/core/math.h"
#include "game/effects/pocket_wisp.h"
#include "game/run/wisp_arrival.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class Ball;
class EventListener;
class GameManager;
class Pocket;

class BuffWisps {
public:
    explicit BuffWisps(GameManager& game) : game_(game) {}

    /// The common steps of every sender: a wisp joins the game, takes its target and cargo,
    /// starts at `from` and takes the look (an empty name changes nothing). Null when the
    /// registry refused it at once.
    Wisp* send_wisp(const WispTarget& target, engine::Vec2 from, const WispCargo& cargo,
                    const std::string& look = "");
    PocketWisp* send_pocket_wisp(Pocket& pocket, engine::Vec2 from, const PocketCargo& cargo,
                                 const std::string& look = "");

    // --- to a given ball (nothing for a null one) ------------------------------------------------
    Wisp* buff_specific(engine::Vec2 position, Ball* ball, bool permanent, int64_t amount,
                        const std::string& effect = "");
    /// `extra_effect` "lock" also locks, "light" and "heavy" set the weight.
    void upgrade_specific(Ball* target, int64_t amount, engine::Vec2 position,
                          bool permanent = false, const std::string& effect = "",
                          const std::string& extra_effect = "");
    /// A table ball's buff for the round, or, over the shop, a shop ball's for good.
    void upgrade_listener(EventListener* target, int64_t amount, engine::Vec2 position,
                          bool is_moss = false);
    void levelup_specific(Ball* ball, int64_t buff, engine::Vec2 pos);
    void burn_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0);
    void give_burn(Ball* target, engine::Vec2 position, int64_t buff = 0) {
        burn_specific(position, target, buff);
    }
    void heavy_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0);
    void light_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0);
    void shield_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0,
                         const std::string& effect = "");
    void give_shield(Ball* target, engine::Vec2 position, int64_t buff = 0) {
        shield_specific(position, target, buff);
    }
    void star_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0,
                       const std::string& effect = "");
    void give_star(Ball* target, engine::Vec2 position, int64_t buff = 0) {
        star_specific(position, target, buff);
    }
    void lock_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0,
                       const std::string& effect = "");
    void unlock_specific(engine::Vec2 position, Ball* ball, int64_t buff = 0,
                         const std::string& effect = "");
    /// The first `count` of the locked active balls, shuffled, are unlocked with `amount`.
    void unlock_locked_and_buff(int64_t amount, engine::Vec2 effect_position, int count = 1,
                                const std::string& effect = "puzzle");
    /// One random unlocked active ball other than `exclude` is locked with `amount`.
    void lock_unlocked_and_buff(int64_t amount, engine::Vec2 effect_position,
                                const Ball* exclude = nullptr);
    /// One locked ball unlocked, then one unlocked ball locked, each with 2 x `level`; both are
    /// chosen from the statuses before either wisp lands.
    void puzzlebox_effect(int level, engine::Vec2 effect_position);
    /// Buff of the source item's effect level and heavy, from the source's position.
    void buff_and_make_heavy(Ball* target, const Ball& source);

    // --- at once, no wisp ------------------------------------------------------------------------
    /// One level up, "UPGRADE-BALL" first.
    void upgrade_ball(Ball& target);
    void upgrade_specific_instant(Ball& target, int64_t amount);
    /// A racked ball gains `amount` quietly, for the round and on its owned item; false (and
    /// nothing) for a ball not racked from the build.
    bool buff_build_ball(Ball& which, int64_t amount);

    // --- choosing their targets ------------------------------------------------------------------
    /// One random ball (with `permanent`, a racked one); the wisp retargets when it is gone.
    void upgrade_number(int64_t amount, engine::Vec2 position, bool permanent = false,
                        const Ball* exclude = nullptr, const std::string& effect = "");
    void upgrade_all(int64_t amount, engine::Vec2 pos, bool permanent = false,
                     const std::string& effect = "window");
    /// Up to `quantity` distinct random balls, retargeting; in the shop, balls of the build.
    void upgrade_others(int64_t amount, int quantity, engine::Vec2 position, bool permanent = false,
                        const EventListener* exclude = nullptr, bool is_moss = false);
    void upgrade_closest(int64_t amount, engine::Vec2 position, bool permanent = false,
                         const Ball* exclude = nullptr, const std::string& effect = "");
    void upgrade_south(int64_t amount, engine::Vec2 position);
    void shield_south(int64_t amount, engine::Vec2 position, const Ball* exclude = nullptr);
    void star_south(int64_t amount, engine::Vec2 position, const Ball* exclude = nullptr);
    /// Up to `count` random eggs gain `amount`; one whose score reaches 10 hatches.
    void upgrade_eggs(int count, int64_t amount, engine::Vec2 position);
    /// A level up for a random "SCRAP" ball of the round, passive and untargetable ones too.
    void upgrade_scrap(int64_t buff, engine::Vec2 pos);
    void make_random_heavy(engine::Vec2 position);
    void make_random_light(engine::Vec2 position);
    /// Each ball on the first six rack spots gains its own score again.
    void double_build_balls(engine::Vec2 pos, bool permanent = false);
    /// Each ball sharing an id with others gains (balls sharing it - 1) x `level`.
    void yam_effect(int level, engine::Vec2 effect_position);
    /// Every ball gains `amount` when no two balls on the table are the same item.
    void upgrade_all_if_different(const Ball& source, engine::Vec2 effect_position,
                                  int64_t amount = 2);
    void burger(const Ball& source);
    /// Sets up to `level` random rack neighbours of the source on fire at once.
    void fireball(const Ball& source, int level);

private:
    /// Joins the game; null when the registry refused it at once.
    Wisp* _join(std::unique_ptr<Wisp> made, const WispTarget& target, engine::Vec2 from,
                const std::string& look);
    void _status(Ball* ball, engine::Vec2 from, WispCargo cargo, const std::string& look = "");

    GameManager& game_;
    WispArrival arrival_{game_};
};

}  // namespace game
