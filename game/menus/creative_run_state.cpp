/*
 * Builds the fixed starting state of a creative run; only the difficulty and the freshly generated
 * run id differ between calls, as long as the database stays the same.
 */
#include "game/menus/creative_run_state.h"

#include "game/services/ball_database.h"
#include "game/utils/math_utils.h"

namespace game {

namespace {

constexpr int64_t SEED = 10;
constexpr int LEVEL = 50;
constexpr size_t BUILD_SLOTS = RunState::MAX_KEPT_BUILD_ENTRIES;
constexpr size_t START_BALL_SLOT = 4;
constexpr const char* START_BALL = "1-BALL";

}  // namespace

RunStatePtr make_creative_run_state(const std::string& difficulty_id) {
    auto state = std::make_shared<RunState>();
    state->seed = SEED;
    state->seed_text = "Creative";
    state->hp = 3;
    state->times_rerolled = 0;
    state->chosen_deck_id = CREATIVE_DECK;
    state->chosen_difficulty_id = difficulty_id;
    state->is_run_creative = true;
    state->level_number = LEVEL;
    state->rounds_played = LEVEL;
    state->money = 1;
    state->snack_tickets = 0;
    state->cocktail_tickets = 1;
    state->run_id = MathUtils::generate_uuid();
    // Sized up front so that slot 4 can be assigned directly; the other slots hold null, meaning
    // empty.
    state->current_build.resize(BUILD_SLOTS);
    BallDatabase& database = BallDatabase::get();
    // If the database lacks this ball, the run still starts, with an empty rack.
    if (BallResourcePtr ball = database.get_ball_by_id(START_BALL)) {
        auto item = std::make_shared<BallItem>();
        item->base_score = ball->base_score;
        item->set_data(ball);
        state->current_build[START_BALL_SLOT] = std::move(item);
    }
    state->current_passives.resize(RunState::MAX_PASSIVE_ENTRIES);
    // Drawn from the constant seed rather than at random, so creative runs share the same sets.
    const auto sets = database.get_random_sets_from_seed(SEED);
    state->chosen_sets.assign(sets.begin(), sets.end());
    return state;
}

}  // namespace game
