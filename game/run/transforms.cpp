/*
 * Changes what a ball is, by transformation, reroll or gacha, and adds new balls to the build. A
 * typical change raises TRANSFORM, replaces the data of one or both sides, registers the ball
 * again and then tells the others. Event handlers may destroy the ball, so a handle taken at the
 * start is checked before the ball is used again. Scrap, gacha and planet draws first reseed the
 * shared generator from the run's seed and their own counter.
 */
#include "game/run/transforms.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/events/event_manager.h"
#include "game/rules/seed_rules.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/ball.h"

namespace game {

namespace {

// Returns 0 for left only, 1 for right only and -1 when both or neither is asked for, so -1 does
// not name a single side.
int side_of(bool do_left, bool do_right) {
    if (do_left && !do_right) return 0;
    if (do_right && !do_left) return 1;
    return -1;
}

void add_unique(std::vector<std::string>& ids, const std::string& id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

// A ball tagged as a number bars the whole number family, so a reroll cannot turn one number into
// another.
void exclude_numbers_of(EventListener& ball, std::vector<std::string>& excluded) {
    if (!ball.get_item()->has_tag(BallItem::NUMBER_TAG)) return;
    for (const std::string& id : Transforms::NUMBER_IDS) add_unique(excluded, id);
}

}  // namespace

Transforms::Transforms(GameManager& game) : game_(game) {}

void Transforms::after_change(EventListener& ball, const std::string& spawn_source, int side,
                              bool raise_spawn) {
    ListenerHandle self(ball);
    // Registration follows the item's new data, so it comes before the events that are raised on
    // it.
    game_.events.reregister_ball(ball);
    game_.events.run_event(event::TRANSFORM_ANOTHER, {ball});
    // A handler of TRANSFORM_ANOTHER may have freed the ball, so the handle is asked again before
    // SPAWN.
    if (raise_spawn && self.get())
        game_.events.run_event_on_ball(event::SPAWN, *self.get(),
                                       {.source = spawn_source, .side = side});
}

void Transforms::transform_into_another(Ball& ball, const BallItem& target, bool do_left,
                                        bool do_right, bool before_spawn) {
    engine::Handle<Ball> self(&ball);
    const BallItem into = target;  // the target may be the ball's own item
    game_.events.run_event_on_ball(event::TRANSFORM, ball);
    // The TRANSFORM handlers have just run and may have destroyed the ball; `ball` must not be
    // touched if so.
    if (!self) return;
    if (do_left) {
        // Must be worked out before `set_data` changes the item. When a plain ball takes a mixed
        // target, its second half is copied too, even if only the left side was asked for.
        bool becomes_mix = !ball.ball_item()->is_mixed() && into.is_mixed();
        ball.set_data(into.data, false, 0);
        if (becomes_mix) ball.set_data(into.mixed_data, false, 1);
    }
    if (do_right) ball.set_data(into.get_data_side(1), false, 1);
    game_.spawn_effect("upgrade", ball.position());
    ball.flash();
    // With `before_spawn` set, the SPAWN event is held back while the other listeners are still
    // told of the change.
    after_change(ball, "transform", side_of(do_left, do_right), !before_spawn);
}

void Transforms::transform_into_data(Ball& ball, BallResourcePtr target_data, int side) {
    engine::Handle<Ball> self(&ball);
    game_.events.run_event_on_ball(event::TRANSFORM, ball);
    if (!self || !target_data) return;
    // Side -1 replaces the whole ball: the new data goes to side 0 and side 1 is cleared, so a mix
    // ends up plain. Any other value changes that side alone.
    if (side == -1) {
        ball.set_data(target_data, false, 0);
        ball.set_data(nullptr, false, 1);
    } else {
        ball.set_data(target_data, false, side);
    }
    after_change(ball, "transform", side, true);
}

void Transforms::transform_into_front(Ball& ball, bool do_left, bool do_right, bool before_spawn) {
    const auto& build = game_.table_balls.balls_build;
    // The first rack slot can be empty, which gives a null handle; the ball then stays as it is.
    Ball* front = build.empty() ? nullptr : build.front().get();
    if (front) transform_into_another(ball, *front->ball_item(), do_left, do_right, before_spawn);
}

void Transforms::transform_and_buff_front(const Ball& source_ball, int64_t amount) {
    const auto& build = game_.table_balls.balls_build;
    // Index 4 is the fifth rack entry, so the build needs at least five entries, and the slot
    // itself may still be empty.
    Ball* middle = build.size() > 4 ? build[4].get() : nullptr;
    if (!middle) return;
    game_.buffs.send_wisp({.ball = middle}, source_ball.position(),
                          {.buff_size = amount, .is_permanent = true, .do_reroll = true});
}

void Transforms::transform_closest(const Ball& source_ball, engine::Vec2 position, int64_t buff) {
    Ball* target = game_.queries.get_closest_ball(position, &source_ball);
    if (!target) return;
    // The target item is copied when the wisp leaves, so a later change to the source ball, or its
    // loss, does not alter what the wisp delivers.
    game_.buffs.send_wisp(
        {.ball = target}, source_ball.position(),
        {.buff_size = buff,
         .do_transform = true,
         .transform_target = std::make_shared<BallItem>(*source_ball.ball_item())});
}

void Transforms::transform_rat(const Ball& source_ball, int64_t buff) {
    std::vector<Ball*> rats;
    for (Ball* ball : game_.table_balls.get_active_balls())
        if (ball->has_id("RAT")) rats.push_back(ball);
    // Shuffling and taking the front picks one rat at random.
    engine::Random::shared().shuffle(rats);
    BallResourcePtr king = BallDatabase::get().get_ball_by_id("RAT-KING");
    if (rats.empty() || !king) return;
    // The crown is a fresh item holding only the king's data, shared with the wisp so that it
    // outlives this call.
    auto crown = std::make_shared<BallItem>();
    crown->set_data(king);
    game_.buffs.send_wisp({.ball = rats.front()}, source_ball.position(),
                          {.buff_size = buff, .do_transform_rat = true, .transform_target = crown});
}

void Transforms::hatch_egg(Ball& ball) {
    BallResourcePtr chicken = BallDatabase::get().get_ball_by_id("CHICKEN");
    if (!chicken) {
        engine::Log::warn("No [CHICKEN] record: the egg stays an egg");
        return;
    }
    BallItem hatched;
    hatched.set_data(chicken);
    game_.play_sound("egg_ball");
    int side = ball.ball_item()->get_side("EGG");
    // Only the side holding the egg hatches, so the other half of a mix survives. The local
    // `hatched` can be passed by reference because the callee copies it first.
    transform_into_another(ball, hatched, side == 0, side == 1);
}

void Transforms::reroll_ball(EventListener& target, RerollDef def) {
    ListenerHandle self(target);
    game_.events.run_event_on_ball(event::TRANSFORM, target);
    if (!self.get()) return;
    // A shop ball's item is the owned one: whatever it draws stays.
    const bool permanent = def.permanent || target.is_shop_listener();
    // `def` was taken by value, so the exclusions can grow here without touching the caller's
    // list. Barring the ball's own ids keeps a reroll from returning what it already is.
    for (const std::string& id : target.get_item()->get_id_list()) add_unique(def.excluded_ids, id);
    exclude_numbers_of(target, def.excluded_ids);
    // The lambda captures by reference and reads the exclusions at each call, so a second draw
    // sees what the first one added.
    auto draw = [&] {
        BallDatabase::RarityDraw filters;
        filters.excluded_ids = def.excluded_ids;
        filters.required_tags = def.required_tags;
        filters.sets = game_.shop.get_sets_offered();
        filters.level = game_.counters.level_number;
        return BallDatabase::get().get_random_ball_with_rarity(filters);
    };
    if (def.do_left) {
        // When nothing matches the filters, the side keeps its present data.
        if (BallResourcePtr drawn = draw()) {
            target.set_data(drawn, permanent, 0);
            // For a mix of A and B, both are barred from the start; if the left side draws C, the
            // right side can draw neither A, B nor C.
            add_unique(def.excluded_ids, drawn->id);
            exclude_numbers_of(target, def.excluded_ids);
        }
    }
    // A plain ball has no second half to replace, so a right-side reroll leaves it unchanged.
    if (def.do_right && target.get_item()->is_mixed()) {
        if (BallResourcePtr drawn = draw()) target.set_data(drawn, permanent, 1);
    }
    game_.events.reregister_ball(target);
    int side = side_of(def.do_left, def.do_right);
    // SPAWN is kept from shop balls. Here it runs before TRANSFORM_ANOTHER, the reverse of
    // `after_change`, so the handle is checked once more afterwards.
    if (!target.is_shop_listener())
        game_.events.run_event_on_ball(event::SPAWN, target, {.source = "reroll", .side = side});
    if (EventListener* still = self.get())
        game_.events.run_event(event::TRANSFORM_ANOTHER, {*still});
}

void Transforms::_reseed(int& rolls) {
    // The seed depends only on the run's seed and the roll number, so the same roll of the same
    // run starts the same random sequence whatever was drawn before. The generator is the shared
    // one, so later draws elsewhere continue from here too.
    engine::Random::shared().seed(rules::seed_with_offset(Global::get().seed(), rolls));
    // The reference updates the caller's counter, which gives the next roll a different offset.
    ++rolls;
}

void Transforms::reroll_scrap(EventListener& ball, const std::vector<std::string>& id_list,
                              int side) {
    game_.play_sound("scrap_ball");
    // Has to come before the reroll, whose draw uses the shared generator.
    _reseed(game_.counters.total_scrap_rolls);
    reroll_ball(ball, {.excluded_ids = id_list,
                       .required_tags = {"TAG_TECH"},
                       .permanent = false,
                       .do_left = side == 0,
                       .do_right = side == 1});
    int upgraded = ++game_.counters.ach_data_scrap_upgraded_count;
    AchievementManager::get().track_stat_if_bigger("SCRAP_UPGRADED", upgraded);
}

void Transforms::gacha(EventListener& ball, int side) {
    ListenerHandle self(ball);
    _reseed(game_.counters.total_gacha_rolls);
    BallDatabase::RarityDraw draw;
    draw.excluded_ids = {"GACHA"};
    draw.sets = game_.shop.get_sets_offered();
    // A fixed level drives the rarity, where `reroll_ball` uses the current level number.
    draw.level = GACHA_LEVEL;
    if (BallResourcePtr drawn = BallDatabase::get().get_random_ball_with_rarity(draw)) {
        ball.set_data(drawn, true, side);
        // The flash stands in when the shop did not twirl the ball.
        if (!game_.shop.twirl(ball)) ball.flash();
    }
    game_.spawn_effect("hit_sparks", ball.listener_position());
    // TRANSFORM is raised after the data has changed, unlike in the other transformations, so its
    // handlers meet the new item.
    game_.events.run_event_on_ball(event::TRANSFORM, ball);
    if (!self.get()) return;
    after_change(ball, "GACHA", ball.get_item()->get_side("GACHA"), !game_.round.in_shop);
}

// --- new owned balls -----------------------------------------------------------------------------

void Transforms::obtain_scrap() {
    obtain_ball("SCRAP", 1);
}

bool Transforms::obtain_ball(const std::string& id, int level) {
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    // An unknown id is logged and reported as false; otherwise the result is whatever the spawner
    // answers about adding the ball.
    if (!data) {
        engine::Log::warn("Unknown ball id [%s]!", id);
        return false;
    }
    return game_.spawner.add_ball_data_to_build(data, level);
}

void Transforms::obtain_planet() {
    // The counter advances even if the draw finds no planet.
    _reseed(game_.counters.total_astrolabe_rolls);
    BallDatabase::BallDraw draw;
    draw.required_tags = {"TAG_PLANET", "TAG_PLANET?"};
    draw.include_undroppable = true;
    if (BallResourcePtr planet = BallDatabase::get().get_random_ball(draw))
        game_.spawner.add_ball_data_to_build(planet, 1);
}

}  // namespace game
