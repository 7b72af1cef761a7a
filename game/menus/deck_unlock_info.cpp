/*
 * Wraps one deck card of fixed minimum size and hands it the deck, leaving a null deck without
 * effect.
 */
#include "game/menus/deck_unlock_info.h"

#include "game/menus/deck_panel.h"

namespace game {

DeckUnlockInfo::DeckUnlockInfo() : engine::BoxContainer(true, "DeckUnlockInfo") {
    set_alignment(Alignment::CENTER);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    deck_panel = &add_child<DeckPanel>();
    deck_panel->set_custom_minimum_size({360.0f, 220.0f});
}

void DeckUnlockInfo::set_data(const DeckResourcePtr& deck) {
    // set_deck also works out the unlock state, so the look follows the achievement manager.
    if (deck) deck_panel->set_deck(deck, /*show_crowns=*/false);
}

}  // namespace game
