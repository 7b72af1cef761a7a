/*
 * Runs the ritual as a timed series of nudges, and fires the pocket abilities of randomly chosen
 * balls by raising the pocket event on them directly.
 */
#include "game/run/special_effects.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/wait.h"
#include "game/events/event_manager.h"
#include "game/events/events.h"
#include "game/run/game_manager.h"
#include "game/services/achievement_manager.h"
#include "game/table/ball.h"

namespace game {

engine::Task<> SpecialEffects::do_ritual() {
    GameManager& game = game_;  // the game owns this task: it outlives every wait here
    // Read once, so a change during the waits alters neither the number of nudges nor the strength
    // reported: 3 gives three nudges over about 0.6 seconds.
    const int strength = game.round.ritual_strength;
    for (int i = 0; i < strength; ++i) {
        game.moves.shield_nudge_random(1, {});
        co_await engine::wait(RITUAL_STEP);
    }
    AchievementManager::get().on_ritual_performed(strength);
}

void SpecialEffects::trigger_random_pocket_effects(const Ball* source_ball, int amount) {
    std::vector<Ball*> candidates = game_.table_balls.get_active_balls();
    std::erase_if(candidates, [&](Ball* ball) {
        return ball == source_ball || !ball->is_alive() || ball->has_id("SUPERNOVA") ||
               !game_.events.item_listens_to(event::POCKET, *ball->ball_item());
    });
    engine::Random::shared().shuffle(candidates);
    // A negative amount is raised to zero before the cast, which would otherwise turn it into a
    // huge size.
    candidates.resize(std::min(candidates.size(), static_cast<size_t>(std::max(amount, 0))));
    // An ability fired here may free a ball chosen after it.
    std::vector<engine::Handle<Ball>> chosen(candidates.begin(), candidates.end());
    for (const engine::Handle<Ball>& ball : chosen)
        if (Ball* still = ball.get()) game_.events.run_event_on_ball(event::POCKET, *still);
}

}  // namespace game
