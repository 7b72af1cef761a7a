/*
 * Turns an ability's choice of balls into flying wisps: a sender picks its targets, fills a cargo
 * and goes through send_wisp to _join, which adds the wisp to the game and aims it. Choosers work
 * on their own copy of a ball list, filter it, then cut a shuffled list or draw one entry, so the
 * table's lists stay untouched. Scores and statuses are read when the wisp is sent, not when it
 * lands, so sends made together do not see each other's results. A few operations, such as
 * fireball and buff_build_ball, change the ball directly instead.
 */
#include "game/run/buff_wisps.h"

#include "engine/core/random.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

#include <algorithm>
#include <map>

namespace game {

using engine::Vec2;
using WEIGHT = BallItem::WEIGHT_LEVEL;

Wisp* BuffWisps::_join(std::unique_ptr<Wisp> made, const WispTarget& target, Vec2 from,
                       const std::string& look) {
    // The landing is set before the wisp joins the game, so it is already in place for whatever
    // runs while the child is being added.
    made->set_landing(&arrival_);
    Wisp& wisp = game_.add_child(std::move(made));
    // The wisp can already be queued for deletion when add_child returns. It then gets no target,
    // position or look, and the caller receives null, so a result must be checked before use.
    if (wisp.is_queued_for_deletion()) return nullptr;
    wisp.set_target(target);
    wisp.set_position(from);
    if (!look.empty()) wisp.set_effect(look);
    return &wisp;
}

Wisp* BuffWisps::send_wisp(const WispTarget& target, Vec2 from, const WispCargo& cargo,
                           const std::string& look) {
    auto made = std::make_unique<Wisp>();
    made->cargo = cargo;
    return _join(std::move(made), target, from, look);
}

PocketWisp* BuffWisps::send_pocket_wisp(Pocket& pocket, Vec2 from, const PocketCargo& cargo,
                                        const std::string& look) {
    auto made = std::make_unique<PocketWisp>();
    made->pocket_cargo = cargo;
    // The downcast holds because the object was made as a PocketWisp just above and _join hands
    // back that same object or null, which stays null through the cast.
    return static_cast<PocketWisp*>(_join(std::move(made), {.pocket = &pocket}, from, look));
}

// --- to a given ball -----------------------------------------------------------------------------

void BuffWisps::_status(Ball* ball, Vec2 from, WispCargo cargo, const std::string& look) {
    // Null is dropped here, so the choosers below can pass on the result of a search that found
    // nothing without checking it first.
    if (ball) send_wisp({.ball = ball}, from, cargo, look);
}

Wisp* BuffWisps::buff_specific(Vec2 position, Ball* ball, bool permanent, int64_t amount,
                               const std::string& effect) {
    if (!ball) return nullptr;
    return send_wisp({.ball = ball}, position, {.buff_size = amount, .is_permanent = permanent},
                     effect);
}

void BuffWisps::upgrade_specific(Ball* target, int64_t amount, Vec2 position, bool permanent,
                                 const std::string& effect, const std::string& extra_effect) {
    // At most one of the three status flags can be set, since extra_effect is compared with three
    // different words. Another text, the empty one included, sets none and leaves a plain buff.
    _status(target, position,
            {.buff_size = amount,
             .is_permanent = permanent,
             .do_make_heavy = extra_effect == "heavy",
             .do_make_light = extra_effect == "light",
             .do_lock = extra_effect == "lock"},
            effect);
}

void BuffWisps::upgrade_listener(EventListener* target, int64_t amount, Vec2 position,
                                 bool is_moss) {
    if (!target) return;
    // A listener that is not in the shop is expected to be a Ball. For another kind the cast gives
    // null, and _status then sends nothing.
    if (!target->is_shop_listener()) {
        _status(dynamic_cast<Ball*>(target), position, {.buff_size = amount, .is_moss = is_moss});
        return;
    }
    // The wisp is lifted one layer above SHOP_LAYER so that the shop does not cover it. The z
    // index is set only when the wisp was not refused.
    if (Wisp* wisp =
            send_wisp({.shop_ball = *target}, position, {.buff_size = amount, .is_moss = is_moss}))
        wisp->set_z_index(RunShop::SHOP_LAYER + 1);
}

void BuffWisps::levelup_specific(Ball* ball, int64_t buff, Vec2 pos) {
    _status(ball, pos, {.buff_size = buff, .do_upgrade = true}, "upgrade");
}

void BuffWisps::burn_specific(Vec2 position, Ball* ball, int64_t buff) {
    _status(ball, position, {.buff_size = buff, .do_flame = true});
}

void BuffWisps::heavy_specific(Vec2 position, Ball* ball, int64_t buff) {
    _status(ball, position, {.buff_size = buff, .do_make_heavy = true});
}

void BuffWisps::light_specific(Vec2 position, Ball* ball, int64_t buff) {
    _status(ball, position, {.buff_size = buff, .do_make_light = true});
}

void BuffWisps::shield_specific(Vec2 position, Ball* ball, int64_t buff,
                                const std::string& effect) {
    _status(ball, position, {.buff_size = buff, .do_give_shield = true}, effect);
}

void BuffWisps::star_specific(Vec2 position, Ball* ball, int64_t buff, const std::string& effect) {
    _status(ball, position, {.buff_size = buff, .do_give_star = true}, effect);
}

void BuffWisps::lock_specific(Vec2 position, Ball* ball, int64_t buff, const std::string& effect) {
    _status(ball, position, {.buff_size = buff, .do_lock = true}, effect);
}

void BuffWisps::unlock_specific(Vec2 position, Ball* ball, int64_t buff,
                                const std::string& effect) {
    _status(ball, position, {.buff_size = buff, .do_unlock = true}, effect);
}

void BuffWisps::buff_and_make_heavy(Ball* target, const Ball& source) {
    // The effect level is read now and travels as a fixed number, so a later change of the source
    // does not alter the wisp already under way.
    _status(target, source.position(),
            {.buff_size = source.ball_item()->get_effect_level(), .do_make_heavy = true});
}

// --- at once -------------------------------------------------------------------------------------

void BuffWisps::upgrade_ball(Ball& target) {
    target.increase_level(1);
}

void BuffWisps::upgrade_specific_instant(Ball& target, int64_t amount) {
    target.upgrade(amount);
}

bool BuffWisps::buff_build_ball(Ball& which, int64_t amount) {
    // Membership goes by object identity, not by id: another ball with the same item that is not
    // in balls_build is turned away, and nothing is changed.
    const auto& build = game_.table_balls.balls_build;
    if (std::none_of(build.begin(), build.end(),
                     [&which](const auto& handle) { return handle.get() == &which; }))
        return false;
    // The two calls raise different values, the ball's score for this round and the one that
    // lasts, so both are needed. Effect and chain are switched off for the first to keep the gain
    // quiet.
    which.upgrade(amount, {.do_effect = false, .chain = false});
    which.upgrade_permanent(amount);
    return true;
}

// --- choosing their targets ----------------------------------------------------------------------

namespace {

// The list is taken by value, so erasing here does not touch the caller's list. A null exclude
// leaves out only the balls that are no longer alive.
std::vector<Ball*> alive_without(std::vector<Ball*> balls, const Ball* exclude) {
    std::erase_if(balls, [exclude](Ball* b) { return b == exclude || !b->is_alive(); });
    return balls;
}

// The generator's pick yields a pointer to an entry, or null when there is nothing to pick from;
// this flattens it to a plain ball pointer, null for an empty list.
Ball* random_of(const std::vector<Ball*>& balls) {
    Ball* const* picked = engine::Random::shared().pick(balls);
    return picked ? *picked : nullptr;
}

}  // namespace

void BuffWisps::unlock_locked_and_buff(int64_t amount, Vec2 effect_position, int count,
                                       const std::string& effect) {
    std::vector<Ball*> locked = game_.table_balls.get_active_balls();
    std::erase_if(locked, [](Ball* b) { return !b->is_locked(); });
    engine::Random::shared().shuffle(locked);
    // The count is raised to at least 0 before the cast, because a negative int would become a
    // huge size_t and keep the whole list. With 3 locked balls, a count of 5 keeps 3, a count of 1
    // keeps one and a count of -1 keeps none.
    locked.resize(std::min(locked.size(), static_cast<size_t>(std::max(count, 0))));
    for (Ball* ball : locked) unlock_specific(effect_position, ball, amount, effect);
}

void BuffWisps::lock_unlocked_and_buff(int64_t amount, Vec2 effect_position, const Ball* exclude) {
    std::vector<Ball*> unlocked = alive_without(game_.table_balls.get_active_balls(), exclude);
    std::erase_if(unlocked, [](Ball* b) { return b->is_locked(); });
    // When every candidate is already locked, random_of gives null and no wisp is sent.
    lock_specific(effect_position, random_of(unlocked), amount, "puzzle");
}

void BuffWisps::puzzlebox_effect(int level, Vec2 effect_position) {
    // At level 3 each wisp carries 6. The ball picked here is still locked while the next call
    // chooses among unlocked ones, so the two wisps go to different balls.
    unlock_locked_and_buff(2 * level, effect_position);
    lock_unlocked_and_buff(2 * level, effect_position);
}

void BuffWisps::upgrade_number(int64_t amount, Vec2 position, bool permanent, const Ball* exclude,
                               const std::string& effect) {
    std::vector<Ball*> candidates = alive_without(game_.table_balls.get_active_balls(), exclude);
    if (permanent) std::erase_if(candidates, [](Ball* b) { return b->is_temporary(); });
    if (Ball* target = random_of(candidates))
        send_wisp({.ball = target}, position, {.buff_size = amount, .allow_random_retarget = true},
                  effect);
}

void BuffWisps::upgrade_all(int64_t amount, Vec2 pos, bool permanent, const std::string& effect) {
    for (Ball* ball : game_.table_balls.get_active_balls())
        send_wisp({.ball = ball}, pos, {.buff_size = amount, .is_permanent = permanent}, effect);
}

void BuffWisps::upgrade_others(int64_t amount, int quantity, Vec2 position, bool permanent,
                               const EventListener* exclude, bool is_moss) {
    std::vector<EventListener*> candidates;
    if (game_.round.in_shop) {
        for (EventListener* ball : game_.shop.get_board_listeners())
            if (ball != exclude) candidates.push_back(ball);
    } else {
        // If exclude is not a Ball, the cast gives null and no ball is left out on its account.
        for (Ball* ball : alive_without(game_.table_balls.get_active_balls(),
                                        dynamic_cast<const Ball*>(exclude)))
            candidates.push_back(ball);
    }
    // Shuffling first and then cutting gives distinct targets, as no entry is drawn twice. When
    // fewer candidates than quantity exist, all of them are used.
    engine::Random::shared().shuffle(candidates);
    candidates.resize(std::min(candidates.size(), static_cast<size_t>(std::max(quantity, 0))));
    for (EventListener* listener : candidates) {
        if (listener->is_shop_listener()) {
            upgrade_listener(listener, amount, position, is_moss);
            continue;
        }
        send_wisp({.ball = dynamic_cast<Ball*>(listener)}, position,
                  {.buff_size = amount,
                   .is_permanent = permanent,
                   .is_moss = is_moss,
                   .allow_random_retarget = true});
    }
}

void BuffWisps::upgrade_closest(int64_t amount, Vec2 position, bool permanent, const Ball* exclude,
                                const std::string& effect) {
    std::vector<Ball*> nearest = game_.queries.get_balls_by_distance(position);
    // Erasing keeps the nearest-first order, so the front is the closest ball still allowed. With
    // permanent set and balls at distances 10 (temporary), 25 and 40, the wisp goes to the one at
    // 25. If nothing is left, none is sent.
    std::erase_if(nearest, [exclude, permanent](Ball* b) {
        return b == exclude || (permanent && b->is_temporary());
    });
    if (!nearest.empty())
        send_wisp({.ball = nearest.front()}, position,
                  {.buff_size = amount, .is_permanent = permanent}, effect);
}

void BuffWisps::upgrade_south(int64_t amount, Vec2 position) {
    // With no ball on the table the query gives null, which upgrade_specific ignores; the two
    // methods below rely on the same rule.
    upgrade_specific(game_.queries.get_southernmost(), amount, position, false, "compass");
}

void BuffWisps::shield_south(int64_t amount, Vec2 position, const Ball* exclude) {
    shield_specific(position, game_.queries.get_southernmost(exclude), amount);
}

void BuffWisps::star_south(int64_t amount, Vec2 position, const Ball* exclude) {
    star_specific(position, game_.queries.get_southernmost(exclude), amount);
}

void BuffWisps::upgrade_eggs(int count, int64_t amount, Vec2 position) {
    // Each chosen egg gets one wisp with the hatch flag; whether it hatches is settled on arrival,
    // not here.
    std::vector<Ball*> eggs = game_.queries.get_active_with_id("EGG");
    engine::Random::shared().shuffle(eggs);
    eggs.resize(std::min(eggs.size(), static_cast<size_t>(std::max(count, 0))));
    for (Ball* egg : eggs)
        send_wisp({.ball = egg}, position, {.buff_size = amount, .do_hatch = true});
}

void BuffWisps::upgrade_scrap(int64_t buff, Vec2 pos) {
    std::vector<Ball*> scraps = TableBalls::live(game_.table_balls.balls);
    std::erase_if(scraps, [](Ball* b) { return !b->is_alive() || !b->has_id("SCRAP"); });
    Ball* target = random_of(scraps);
    // levelup_specific would ignore a null target by itself, but the return is needed so that the
    // statistic does not count an upgrade that never happened. It is counted when the wisp is
    // sent, not when it lands.
    if (!target) return;
    levelup_specific(target, buff, pos);
    AchievementManager::get().track_stat("SCRAP_UPGRADED");
}

void BuffWisps::make_random_heavy(Vec2 position) {
    std::vector<Ball*> candidates = game_.table_balls.get_active_balls();
    // Balls that are heavy already are left out, so the wisp is not spent on one it cannot change.
    // The cargo carries no score, only the weight.
    std::erase_if(candidates, [](Ball* b) { return b->get_weight() == WEIGHT::HEAVY; });
    _status(random_of(candidates), position, {.buff_size = 0, .do_make_heavy = true},
            "negative_slow");
}

void BuffWisps::make_random_light(Vec2 position) {
    std::vector<Ball*> candidates = game_.table_balls.get_active_balls();
    std::erase_if(candidates, [](Ball* b) { return b->get_weight() == WEIGHT::LIGHT; });
    _status(random_of(candidates), position, {.buff_size = 0, .do_make_light = true});
}

void BuffWisps::double_build_balls(Vec2 pos, bool permanent) {
    const auto& build = game_.table_balls.balls_build;
    // The limit is the smaller of the build's size and 6, so a short build is not read past its
    // end. A spot whose ball is gone or dead is skipped without another taking its place. The buff
    // is the score at sending: a ball at 7 gets 7, even if it gains more during the flight.
    for (size_t spot = 0; spot < std::min<size_t>(build.size(), 6); ++spot)
        if (Ball* ball = build[spot].get(); ball && ball->is_alive())
            send_wisp({.ball = ball}, pos,
                      {.buff_size = ball->get_score(), .is_permanent = permanent});
}

void BuffWisps::yam_effect(int level, Vec2 effect_position) {
    const std::vector<Ball*> active = game_.table_balls.get_active_balls();
    // All buffs are worked out before the first wisp is sent, so each count sees the same table.
    std::vector<std::pair<Ball*, int64_t>> sends;
    for (Ball* ball : active) {
        const BallItem& item = *ball->ball_item();
        // A mixed ball matches others by either of its two ids, and a ball matching both still
        // counts once. Either data pointer may be null, so each is tested before its id is read.
        auto shares = [&item](const Ball* other) {
            return (item.data && other->has_id(item.data->id)) ||
                   (item.mixed_data && other->has_id(item.mixed_data->id));
        };
        // The count includes the ball itself, hence the minus one. Three balls sharing an id at
        // level 2 get (3 - 1) x 2 = 4 each; a ball that matches only itself gets no wisp.
        int64_t count = std::count_if(active.begin(), active.end(), shares);
        if (count >= 2) sends.emplace_back(ball, (count - 1) * level);
    }
    for (auto [ball, buff] : sends) send_wisp({.ball = ball}, effect_position, {.buff_size = buff});
}

void BuffWisps::upgrade_all_if_different(const Ball& /*source*/, Vec2 effect_position,
                                         int64_t amount) {
    std::map<std::string, int> seen;
    // The check covers untargetable balls too, though only active ones are buffed afterwards. The
    // alive test comes first so that dead balls are not counted. With ids A, B, A the third raises
    // its count to 2 and the method returns before sending anything.
    for (Ball* ball : game_.table_balls.get_active_balls_include_untargetable())
        if (ball->is_alive() && ++seen[ball->ball_item()->get_mixed_id()] > 1) return;
    for (Ball* ball : alive_without(game_.table_balls.get_active_balls(), nullptr))
        send_wisp({.ball = ball}, effect_position, {.buff_size = amount}, "rainbow");
}

void BuffWisps::burger(const Ball& source) {
    // A source without a rack spot has no neighbours, so nothing is sent.
    for (Ball* neighbour : game_.queries.get_rack_neighbours(source))
        buff_and_make_heavy(neighbour, source);
}

void BuffWisps::fireball(const Ball& source, int level) {
    game_.spawn_effect("boom", source.position());
    game_.play_sound("boom", 1.5f);
    std::vector<Ball*> neighbours = game_.queries.get_rack_neighbours(source);
    engine::Random::shared().shuffle(neighbours);
    // At level 2 with five neighbours, two random ones catch fire; a level of 0 or less lights
    // none, yet the effect and the sound above have already played.
    neighbours.resize(std::min(neighbours.size(), static_cast<size_t>(std::max(level, 0))));
    for (Ball* ball : neighbours) ball->try_flame();
}

}  // namespace game
