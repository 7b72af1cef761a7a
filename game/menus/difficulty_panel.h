#pragma once
// A difficulty's card in the run set-up: its name, description and picture in its colour, and
// a crown, dark once the difficulty was won with the deck shown; while locked it reads
// "locked" and tells to win the previous difficulty.

#include "game/data/difficulty_resource.h"
#include "game/menus/menu_card.h"

namespace game {

class DifficultyPanel : public MenuCard {
public:
    DifficultyPanel();

    void set_difficulty(DifficultyResourcePtr difficulty, bool unlocked);
    void update_completedness(bool completed) { this->completed = completed; }

    DifficultyResourcePtr difficulty;
    bool unlocked = true;
    bool completed = false;

protected:
    void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) override;
};

}  // namespace game
