#pragma once
// The unlock card's body for a deck: the deck's own card in its unlocked look, without crowns.

#include "engine/ui/box_container.h"
#include "game/data/deck_resource.h"

namespace game {

class DeckPanel;

class DeckUnlockInfo : public engine::BoxContainer {
public:
    DeckUnlockInfo();

    void set_data(const DeckResourcePtr& deck);

    DeckPanel* deck_panel = nullptr;
};

}  // namespace game
