// Abilities on the start of a round: they set the round up once the rack is on the table. They
// change pockets, add or take shots and money, place pickups and extra balls, give the cue ball
// rules for the round, and buff, burn or transform the build's balls.

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/events/ability_families.h"
#include "game/events/event_manager.h"
#include "game/run/game_manager.h"
#include "game/services/ball_database.h"
#include "game/table/ball.h"
#include "game/table/player_ball.h"

namespace game {

namespace {

using Start = Ability<NoPayload>;

/// The racked build ball at that rack spot, or null.
Ball* build_ball(GameManager& game, size_t spot) {
    // Spots count from zero, so spot 4 is the fifth ball. A build shorter than that gives null,
    // which callers must test for.
    const auto& build = game.table_balls.balls_build;
    return spot < build.size() ? build[spot].get() : nullptr;
}

Ball* front_ball(GameManager& game) {
    return build_ball(game, 0);
}

// Looks the kind up once and places it `times` times from the listener's position, so a count of
// zero places nothing. `level` and `score` belong to the placed ball, not to the listener.
void spawn_times(Start& a, const char* id, int times, int level, int64_t score,
                 const char* look = "") {
    BallResourcePtr data = BallDatabase::get().get_ball_by_id(id);
    for (int i = 0; i < times; ++i) a.game.spawns.spawn_kind(data, level, score, a.position, look);
}

// The count is copied into the returned ability, so each table entry keeps its own. The listener
// flashes once, however many candies it places.
auto candy(int count) {
    return [count](Start& a) {
        for (int i = 0; i < count; ++i) a.game.pickups.spawn_candy();
        a.self.flash();
    };
}

// The capture copies the `look` pointer and not its text. The table lives as long as the program,
// so pass string literals here.
auto all_pockets(double mult, int64_t score, const char* look = "") {
    return [=](Start& a) {
        a.game.pocket_buffs.give_all_pockets_extra_mult_and_score(mult, score, a.position, look);
    };
}

// The leading 1 in the call is the number of pockets; `mult` and `score` are what the chosen
// pocket gets.
auto one_pocket(double mult, int64_t score) {
    return [=](Start& a) {
        a.game.pocket_buffs.give_random_pockets_extra_mult_and_score(1, mult, score, a.position);
    };
}

// Holds only the pointer to the rule's name, so it needs a literal, as `all_pockets` does. Without
// a cue ball on the table the rule is dropped.
auto cue_rule(const char* rule) {
    return [rule](Start& a) {
        if (PlayerBall* cue = a.game.table_balls.player_ball.get()) cue->add_mod(rule);
    };
}

// The copy's level is the one passed in, whatever the source ball has: BAUBLE hands over its own
// level, LOLLIPOP a fixed 1.
void copy_as_mirror(Start& a, const Ball& ball, int level) {
    a.game.spawns.spawn_copy_wisp(ball, {.effect_source = "MIRROR",
                                         .effect_position = a.position,
                                         .override_level = level,
                                         .effect = "mirror"});
}

}  // namespace

// The table is built on the first call and shared from then on. Its entries keep nothing from a
// round: what they need of the game, listener, level and position arrives through the ability
// argument.
const AbilityTable<NoPayload>& round_start_abilities() {
    static const AbilityTable<NoPayload> TABLE = {
        {"AFTER-EIGHT", all_pockets(-1.0, 0)},
        {"BAKED-YAM",
         [](Start& a) {
             a.self.flash();
             a.game.buffs.yam_effect(1, a.position);
         }},
        {"BAUBLE",
         [](Start& a) {
             // A listener that is not a table ball has nothing to copy, so the cast ends the
             // ability there.
             if (auto* self = dynamic_cast<Ball*>(&a.self))
                 for (int i = 0; i < 2; ++i) copy_as_mirror(a, *self, a.level);
         }},
        {"BLACK-OLIVE",
         [](Start& a) {
             a.game.scoring.lose_shots(1);
             a.game.scoring.gain_gold({.pos = a.position, .amount = 5});
             a.self.flash();
         }},
        {"BLACKBERRY", one_pocket(1.0, -5)},
        {"BLUE-CHEESE", [](Start& a) { spawn_times(a, "RAT", a.level, 1, -1); }},
        {"BOUNCER",
         [](Start& a) {
             for (int i = 0; i < a.level; ++i) a.game.pocket_buffs.give_random_pocket_lock();
         }},
        {"CANDIED-APPLE", candy(1)},
        {"CANDY-CORN", candy(1)},
        {"CANDY-PIG", candy(2)},
        {"CEO",
         [](Start& a) {
             // The level sets how many pockets are hit, while the change to each stays at -1.
             a.game.pocket_buffs.give_random_pockets_extra_mult(a.level, -1.0, a.position);
         }},
        {"CHOCCY-BAR", candy(1)},
        {"CHOCOLATE", cue_rule("BUFF_TOUCH")},
        {"CRISP-SANDWITCH", all_pockets(-1.0, 5)},
        {"CROISSANT", [](Start& a) { a.game.buffs.upgrade_all(1, a.position); }},
        {"CUBERT",
         [](Start& a) {
             // Counts rounds from one and stops growing at ten: `level_number` 0 places one ball,
             // 4 places five, and 9 or more places ten.
             const int round_number = a.game.counters.level_number + 1;
             for (int i = 0; i < std::min(round_number, 10); ++i) {
                 // Places one ball per pass, instead of passing the whole count, so that a flash
                 // goes with each.
                 spawn_times(a, "TUNGSTEN-BALL", 1, 1, -1, "negative_fast");
                 a.self.flash();
             }
         }},
        {"DEMON", [](Start& a) { spawn_times(a, "IMP", 1, 1, -2 * a.level); }},
        {"ESPRESSO", [](Start& a) { a.game.buffs.upgrade_south(3, a.position); }},
        {"FIREBALL",
         [](Start& a) {
             // Leaves before the sound too, so a listener that is not a table ball stays silent.
             auto* self = dynamic_cast<Ball*>(&a.self);
             if (!self) return;
             a.game.buffs.fireball(*self, a.level);
             a.game.play_sound("fireball_ball");
         }},
        {"GLITCH",
         [](Start& a) { a.game.moves.teleport_balls_randomly_with_wisp(a.level, a.position); }},
        {"GREEN-CANDY", candy(1)},
        {"HAM-SANDWITCH", all_pockets(1.0, -3)},
        {"ICECUBE",
         [](Start& a) { a.game.pocket_buffs.shield_random_pocket(a.level, a.position); }},
        {"JASMINE-TEA", cue_rule("PICK_UP_FLOWERS")},
        {"LOLLIPOP",
         [](Start& a) {
             if (Ball* front = front_ball(a.game)) copy_as_mirror(a, *front, 1);
         }},
        {"MIMIC",
         [](Start& a) {
             // The side picks which of the two flags is set: 0 the first, 1 the second. A
             // different value would leave both off.
             if (auto* self = dynamic_cast<Ball*>(&a.self))
                 a.game.transforms.transform_into_front(*self, a.side == 0, a.side == 1,
                                                        /*before_spawn=*/true);
         }},
        {"OLIVE",
         [](Start& a) {
             a.game.scoring.gain_shots(1);
             a.self.flash();
         }},
        {"PATCHWORK", all_pockets(-1.0, 0, "negative_fast")},
        {"PRINTER",
         [](Start& a) { spawn_times(a, "BLUEPRINT", 1, a.level, int64_t{1} << a.level, "tech"); }},
        {"ROASTED-CHESTNUT",
         [](Start& a) {
             a.self.flash();
             // Spot 4 is the fifth ball. With fewer than five in the build nothing burns, though
             // the flash above has already played.
             if (Ball* fifth = build_ball(a.game, 4)) a.game.buffs.give_burn(fifth, a.position);
         }},
        {"SMALL-NACHO", [](Start& a) { a.game.buffs.double_build_balls(a.position); }},
        {"STRAWBERRY", one_pocket(0.0, 3)},
        {"SUGAR-SKULL",
         [](Start& a) {
             // The effect takes a list of balls, and here the front ball fills all three places.
             if (Ball* front = front_ball(a.game))
                 a.game.pocket_buffs.sugar_skull_effect({front, front, front}, a.position);
         }},
        {"THORNS",
         [](Start& a) {
             a.game.pickups.spawn_thorn();
             a.game.pickups.spawn_thorn();
         }},
        {"WEIGHTS",
         [](Start& a) {
             a.game.buffs.make_random_heavy(a.position);
             a.self.flash();
         }},
        {"WINGS",
         [](Start& a) {
             // Both changes hang on the same check, so the cue ball gets the rule and the damping
             // together or neither.
             if (PlayerBall* cue = a.game.table_balls.player_ball.get()) {
                 cue->add_mod("IGNORE_POCKETS");
                 cue->set_linear_damp_mod(0.8f);
             }
         }},
        {"WITCH",
         [](Start& a) {
             // The front ball's buff is twice the level, so level 3 gives 6.
             if (auto* self = dynamic_cast<Ball*>(&a.self))
                 a.game.transforms.transform_and_buff_front(*self, 2 * a.level);
         }},
        {"YELLOW-CANDY", candy(1)},
    };
    return TABLE;
}

}  // namespace game
