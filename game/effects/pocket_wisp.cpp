/*
 * Applies a pocket wisp's cargo once the base flight has arrived, checking the fields one by one
 * so that several changes can land together.
 */
#include "game/effects/pocket_wisp.h"

#include "game/services/audio_manager.h"
#include "game/table/pocket.h"

namespace game {

void PocketWisp::deliver() {
    // A wisp aimed at a point or a ball can arrive too, and then has no pocket to change.
    Pocket* pocket = target.pocket.get();
    if (!pocket) return;
    const PocketCargo& c = pocket_cargo;
    if (c.multiplier_buff != 0.0) {
        AudioManager::get().play("buff_land");
        pocket->add_multiplier(c.multiplier_buff);
    }
    if (c.score_buff != 0.0) {
        AudioManager::get().play("buff_land");
        pocket->add_extra_score(c.score_buff);
    }
    if (c.shield) pocket->shield();
    if (c.close) pocket->close_pocket();
    if (c.open) pocket->open_pocket();
    if (c.increase_suck > 0.0f) pocket->increase_suck(c.increase_suck);
    if (c.haunt && c.ball_item_haunt) pocket->add_held_ball(*c.ball_item_haunt);
}

}  // namespace game
