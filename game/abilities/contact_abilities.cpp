// Abilities on contacts: ball against ball, and ball against cushion. A table ball raises its
// own "HIT" once a frame for every ball it touched, so a touching pair runs both balls'
// abilities, each with the other as its partner.

#include <string>
#include <type_traits>

#include "engine/core/random.h"
#include "game/abilities/effect_ability_parts.h"
#include "game/rules/score_share.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"

namespace game {

namespace {

using effect_parts::own_ball;

/// The entry of a contact ability, given the ball and, for a ball contact, the ball it touched;
/// the events' gates have let it through only while the ball is on the table and the ball it
/// touched is there.
template <class P, class Act>
typename AbilityTable<P>::Handler on_contact(Act act) {
    return [act](Ability<P>& a) {
        Ball* self = own_ball(a);
        if (!self) return;
        if constexpr (std::is_same_v<P, Contact>) {
            if (Ball* other = a.payload.other.get()) act(a, *self, *other);
        } else {
            act(a, *self);
        }
    };
}

/// A kind is the full id: two mixes of the same ids in another order are other kinds.
bool same_kind(const Ball& a, const Ball& b) {
    return a.ball_item()->get_mixed_id() == b.ball_item()->get_mixed_id();
}

bool is_energy_ball(const Ball& ball) {
    return ball.has_id("ENERGY-BALL");
}

/// This side of the ball becomes the definition of `id`, for the round.
template <class P>
void turn_into(Ability<P>& a, Ball& self, const std::string& id) {
    a.game.transforms.transform_into_data(self, BallDatabase::get().get_ball_by_id(id), a.side);
}

void add_score_from(GameManager& game, Ball& source, int64_t amount) {
    game.scoring.add_score(
        {.amount = amount, .location = source.position(), .source_ball = &source});
}

/// Charges by its level; once charged to 8 x its level it blows up and pockets itself in place.
/// Only a ball contact clears the charge, so a bomb a shield brings back from a cushion's blast
/// goes off again at its next contact.
template <class P>
void bomb(Ability<P>& a, Ball& self, bool clears_charge) {
    self.upgrade(a.level, {.do_effect = false});
    if (self.get_score() < 8 * static_cast<int64_t>(a.level)) return;
    a.game.moves.boom(self);
    self.pocket(nullptr, 1.0);
    if (clears_charge) self.reset_score();
    a.game.play_sound("bomb");
}

template <class P>
void cloud(Ability<P>& a, Ball& self) {
    self.upgrade(-1);
    a.game.buffs.upgrade_number(a.level, a.position, false, &self, "cloud");
}

template <class P>
void fishbowl(Ability<P>& a, Ball& self) {
    self.upgrade(-1);
    self.flash();
    a.game.spawns.spawn_fish(a.level, a.position);
}

template <class P>
void pumpkin(Ability<P>& a, Ball& self) {
    self.upgrade(a.level);
    self.flash();
    if (self.get_score() >= 5 * static_cast<int64_t>(a.level)) turn_into(a, self, "JACK-O-LANTERN");
}

/// One contact in four places a LOG, one in four a GIFT.
template <class P>
void caga_tio(Ability<P>& a, Ball&) {
    engine::Random& random = engine::Random::shared();
    if (random.randi_range(0, 1) != 1) return;
    const char* id = random.randi_range(0, 1) == 1 ? "LOG" : "GIFT";
    effect_parts::send_ball(a.game, id, {.level = a.level, .from = a.position});
}

}  // namespace

const AbilityTable<Contact>& hit_abilities() {
    using A = Ability<Contact>;
    static const AbilityTable<Contact> TABLE = {
        {"ASTEROID", on_contact<Contact>([](A& a, Ball&, Ball& other) {
             if (is_energy_ball(other)) a.game.spawns.spawn_star(a.level, a.position);
         })},
        {"ASTRONAUT", on_contact<Contact>([](A& a, Ball&, Ball& other) {
             if (other.is_cue_ball()) return;
             other.upgrade(a.level);
             other.flash();
             if (other.is_a_star()) add_score_from(a.game, other, other.get_score());
         })},
        {"BAUBLE", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (!other.is_cue_ball()) return;
             a.game.spawn_effect("bauble", a.position);
             self.flash();
             self.break_for_round();
         })},
        {"BLUEPRINT", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball() || is_energy_ball(other) || same_kind(self, other)) return;
             a.game.transforms.transform_into_another(self, *other.ball_item(), true, true);
         })},
        {"BOMB", on_contact<Contact>([](A& a, Ball& self, Ball&) { bomb(a, self, true); })},
        {"CAGA_TIO", on_contact<Contact>([](A& a, Ball& self, Ball&) { caga_tio(a, self); })},
        {"CLOUD", on_contact<Contact>([](A& a, Ball& self, Ball&) { cloud(a, self); })},
        {"COOTS", on_contact<Contact>([](A&, Ball& self, Ball& other) {
             if (!other.is_locked()) return;
             other.set_locked(false);
             self.flash();
         })},
        {"FISHBOWL", on_contact<Contact>([](A& a, Ball& self, Ball&) { fishbowl(a, self); })},
        {"GOAT", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball()) return;
             self.upgrade(a.level);
             self.flash();
         })},
        {"MARBLE", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.ball_item()->has_id("MARBLE")) self.upgrade(2 * a.level);
         })},
        {"PINBALL", on_contact<Contact>(
                        [](A& a, Ball& self, Ball&) { add_score_from(a.game, self, a.level); })},
        {"PUMPKIN", on_contact<Contact>([](A& a, Ball& self, Ball&) { pumpkin(a, self); })},
        {"RACOON", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball() || other.get_weight() >= self.get_weight()) return;
             const int64_t gain =
                 rules::ceil_score(static_cast<double>(other.get_score()) * a.level * 0.5);
             other.pocket(nullptr, 1.0);
             self.flash();
             self.upgrade(gain);
             AchievementManager::get().on_racoon_ball_eaten();
         })},
        {"SEAL", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball()) return;
             add_score_from(a.game, self, a.level);
             a.game.moves.shoot_ball(other, other.position() - self.position(),
                                     0.3f + 0.1f * static_cast<float>(a.level));
         })},
        {"SHEEP", on_contact<Contact>([](A& a, Ball&, Ball& other) {
             if (other.is_cue_ball()) return;
             other.upgrade(a.level);
             other.flash();
         })},
        {"WEREWOLF", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball()) turn_into(a, self, "WEREWOLF_HUMAN");
         })},
        {"WEREWOLF_HUMAN", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball()) turn_into(a, self, "WEREWOLF");
         })},
        {"ZOMBIE", on_contact<Contact>([](A& a, Ball& self, Ball& other) {
             if (other.is_cue_ball() || same_kind(self, other) ||
                 other.get_score() >= self.get_score())
                 return;
             self.upgrade(3 * a.level);
             a.game.transforms.transform_into_another(other, *self.ball_item(), true, true);
             a.game.play_sound("zombie_ball");
         })},
    };
    return TABLE;
}

const AbilityTable<NoPayload>& hit_wall_abilities() {
    using A = Ability<NoPayload>;
    static const AbilityTable<NoPayload> TABLE = {
        {"BOMB", on_contact<NoPayload>([](A& a, Ball& self) { bomb(a, self, false); })},
        {"BRICKS", on_contact<NoPayload>([](A& a, Ball& self) {
             self.upgrade(a.level);
             self.flash();
         })},
        {"CAGA_TIO", on_contact<NoPayload>([](A& a, Ball& self) { caga_tio(a, self); })},
        {"CLOUD", on_contact<NoPayload>([](A& a, Ball& self) { cloud(a, self); })},
        {"EGG", on_contact<NoPayload>([](A& a, Ball& self) {
             a.game.play_sound("egg_ball");
             self.pocket(nullptr, a.level);
         })},
        {"FISHBOWL", on_contact<NoPayload>([](A& a, Ball& self) { fishbowl(a, self); })},
        {"PINBALL", on_contact<NoPayload>([](A& a, Ball& self) {
             self.flash();
             add_score_from(a.game, self, a.level);
         })},
        {"PUMPKIN", on_contact<NoPayload>([](A& a, Ball& self) { pumpkin(a, self); })},
    };
    return TABLE;
}

}  // namespace game
