/*
 * Gives pockets their buffs: score, multiplier, suck, shield and haunting travel as wisps through
 * `game_.buffs`, while locking and unlocking are direct calls on the pocket. Random targets come
 * from the spawner's `pockets`, and neighbours from `base_pockets`, a ring whose order says which
 * pockets lie side by side. The methods that choose targets hand them on to a few that send one
 * wisp to one pocket. Picks use the shared generator, and an empty list gives null, on which
 * nothing is sent.
 */
#include "game/run/pocket_buffs.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/effects/pocket_wisp.h"
#include "game/run/game_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

namespace game {

using engine::Vec2;

namespace {

Pocket* random_pocket(const std::vector<Pocket*>& pockets) {
    Pocket* const* pick = engine::Random::shared().pick(pockets);
    return pick ? *pick : nullptr;
}

}  // namespace

PocketBuffs::PocketBuffs(GameManager& game) : game_(game) {}

std::vector<Pocket*> PocketBuffs::pockets_without(const Pocket* exclude) const {
    // Works on a copy, so the spawner's list stays whole; a null `exclude` takes no pocket out.
    std::vector<Pocket*> out = game_.spawner.pockets;
    std::erase(out, exclude);
    return out;
}

void PocketBuffs::give_pocket_extra_mult_and_score(Pocket& pocket, double amount_mult,
                                                   int64_t amount_score, Vec2 pos,
                                                   const std::string& effect) {
    game_.buffs.send_pocket_wisp(
        pocket, pos,
        {.multiplier_buff = amount_mult, .score_buff = static_cast<double>(amount_score)}, effect);
}

void PocketBuffs::give_random_pockets_extra_mult_and_score(int num_pockets, double mult,
                                                           int64_t score, Vec2 effect_position,
                                                           const std::string& effect,
                                                           const Pocket* exclude_pocket) {
    std::vector<Pocket*> eligible = pockets_without(exclude_pocket);
    // Shuffling and taking the first few gives different pockets, none twice. With 5 eligible, a
    // count of 2 reaches two of them, and 8 or -1 reaches all five.
    engine::Random::shared().shuffle(eligible);
    // More than there are gives each eligible pocket once.
    size_t count = num_pockets < 0 ? eligible.size()
                                   : std::min(eligible.size(), static_cast<size_t>(num_pockets));
    for (size_t i = 0; i < count; ++i)
        give_pocket_extra_mult_and_score(*eligible[i], mult, score, effect_position, effect);
}

void PocketBuffs::give_random_pockets_extra_mult(int num_pockets, double amount,
                                                 Vec2 effect_position,
                                                 const Pocket* exclude_pocket) {
    // Handles are kept, since the wisps leave over time and a pocket may be gone before its turn.
    std::vector<engine::Handle<Pocket>> eligible;
    for (Pocket* pocket : pockets_without(exclude_pocket)) eligible.emplace_back(pocket);
    game_.run(mult_wisps(std::move(eligible), num_pockets, amount, effect_position));
}

// The parameters are taken by value because the coroutine outlives the call that started it. Each
// turn draws afresh, so one pocket may be picked more than once, and a turn that hits a vanished
// pocket is used up all the same. A negative count sends nothing.
engine::Task<> PocketBuffs::mult_wisps(std::vector<engine::Handle<Pocket>> eligible, int count,
                                       double amount, Vec2 from) {
    for (int i = 0; i < count; ++i) {
        const engine::Handle<Pocket>* pick = engine::Random::shared().pick(eligible);
        if (!pick) co_return;
        // A hole cleared with the table in the meantime takes nothing.
        if (Pocket* pocket = pick->get())
            give_pocket_extra_mult_and_score(*pocket, amount, 0, from);
        co_await game_.create_timer(MULT_WISP_GAP)->timeout;
    }
}

void PocketBuffs::give_all_pockets_extra_mult_and_score(double amount_mult, int64_t amount_score,
                                                        Vec2 effect_position,
                                                        const std::string& effect,
                                                        const Pocket* exclude_pocket) {
    for (Pocket* pocket : pockets_without(exclude_pocket))
        give_pocket_extra_mult_and_score(*pocket, amount_mult, amount_score, effect_position,
                                         effect);
}

void PocketBuffs::give_random_pockets_extra_score_roulette(const Ball& source_ball,
                                                           int64_t amount) {
    if (Pocket* pocket = random_pocket(game_.spawner.pockets))
        give_pocket_extra_mult_and_score(*pocket, 0, amount, source_ball.position(), "roulette");
}

void PocketBuffs::give_pocket_suck(Pocket& pocket, int level, Vec2 effect_position) {
    // Level 2 gives a suck of 5.
    game_.buffs.send_pocket_wisp(pocket, effect_position,
                                 {.increase_suck = 3.0f + static_cast<float>(level)});
}

void PocketBuffs::wormhole(int level, Vec2 effect_position) {
    for (Pocket* pocket : game_.spawner.pockets)
        if (!pocket->closed) give_pocket_suck(*pocket, level, effect_position);
}

void PocketBuffs::give_random_pocket_lock() {
    // Gathering the pockets that can change first keeps the pick from landing on a closed or fixed
    // one; with none left, nothing happens.
    std::vector<Pocket*> open;
    for (Pocket* pocket : game_.spawner.pockets)
        if (!pocket->closed && pocket->closeable) open.push_back(pocket);
    if (Pocket* pocket = random_pocket(open)) pocket->close_pocket();
}

void PocketBuffs::give_random_pocket_unlock() {
    std::vector<Pocket*> closed;
    for (Pocket* pocket : game_.spawner.pockets)
        if (pocket->closed && pocket->closeable) closed.push_back(pocket);
    if (Pocket* pocket = random_pocket(closed)) pocket->open_pocket();
}

void PocketBuffs::shield_random_pocket(int64_t buff, Vec2 effect_position) {
    if (Pocket* pocket = random_pocket(game_.spawner.pockets))
        shield_pocket(*pocket, effect_position, buff);
}

void PocketBuffs::shield_pocket(Pocket& pocket, Vec2 pos, int64_t buff) {
    game_.buffs.send_pocket_wisp(pocket, pos,
                                 {.score_buff = static_cast<double>(buff), .shield = true});
}

void PocketBuffs::haunt_pocket(const Ball& ball, Pocket& pocket, Vec2 pos, int level) {
    auto copy = std::make_shared<BallItem>(*ball.ball_item());
    // The share is worked out in floating point and rounded up: a score of 10 at a third of the
    // full level is 3.33 and becomes 4. `get_score` is read before the extra score is reset, and
    // on a copy, so the ball keeps its own scores.
    copy->set_base_score(static_cast<int64_t>(
        std::ceil(static_cast<double>(copy->get_score()) * level / HAUNT_FULL_LEVEL)));
    copy->reset_extra_score();
    game_.buffs.send_pocket_wisp(pocket, pos, {.haunt = true, .ball_item_haunt = copy});
}

void PocketBuffs::lich_effect(const Ball& ball, Vec2 pos, int level) {
    if (Pocket* pocket = random_pocket(game_.spawner.pockets))
        haunt_pocket(ball, *pocket, pos, level);
}

void PocketBuffs::sugar_skull_effect(const std::vector<const Ball*>& balls, Vec2 pos) {
    std::vector<Pocket*> order = game_.spawner.pockets;
    engine::Random::shared().shuffle(order);
    // One ball goes to each pocket: 8 balls over 6 pockets leave the last two out. At the full
    // level the whole score carries over.
    for (size_t i = 0; i < balls.size() && i < order.size(); ++i)
        haunt_pocket(*balls[i], *order[i], pos, HAUNT_FULL_LEVEL);
}

// --- the ring of six -----------------------------------------------------------------------------

std::array<Pocket*, 2> PocketBuffs::get_adjacent_pockets(const Pocket& pocket) const {
    const std::vector<Pocket*>& ring = game_.spawner.base_pockets;
    auto found = std::find(ring.begin(), ring.end(), &pocket);
    // A pocket outside the ring has no neighbours, so two random ones are drawn instead; the draws
    // are separate and may give the same pocket.
    if (found == ring.end())
        return {random_pocket(game_.spawner.pockets), random_pocket(game_.spawner.pockets)};
    size_t k = static_cast<size_t>(found - ring.begin());
    // Adding the size before taking 1 keeps the unsigned index from wrapping below 0: in a ring of
    // six, index 0 gives 5 and 1, and index 5 gives 4 and 0.
    return {ring[(k + ring.size() - 1) % ring.size()], ring[(k + 1) % ring.size()]};
}

Pocket* PocketBuffs::get_next_pocket(const Pocket& pocket) const {
    const std::vector<Pocket*>& ring = game_.spawner.base_pockets;
    auto found = std::find(ring.begin(), ring.end(), &pocket);
    if (found == ring.end()) return random_pocket(game_.spawner.pockets);
    // The last pocket leads back to the first: in a ring of six, index 5 gives 0.
    return ring[(static_cast<size_t>(found - ring.begin()) + 1) % ring.size()];
}

}  // namespace game
