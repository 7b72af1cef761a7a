#pragma once
// A deck's card in the run set-up: its name, its description (or, while locked, what unlocks
// it), its first three starting balls, and one crown pip per difficulty: gold once that
// difficulty was won with the deck, a ring while it is unlocked, a dot while locked. A deck
// unlocked but not yet seen wears the new-unlock mark.

#include <array>
#include <vector>

#include "game/data/deck_resource.h"
#include "game/menus/menu_card.h"

namespace game {

class DisplayItemBall;

class DeckPanel : public MenuCard {
public:
    static constexpr engine::Color BASE_COLOR{0.23f, 0.25f, 0.36f, 1.0f};

    DeckPanel();

    void set_deck(DeckResourcePtr deck, bool show_crowns = true);
    void update_unlock_state(bool unlocked);
    /// One pip per difficulty; does nothing for a deck without crowns.
    void show_difficulties_completed();
    void update_completeness() { show_difficulties_completed(); }
    void set_diff_selected(int index) { selected_pip = index; }

    DeckResourcePtr deck;
    bool unlocked = true;
    bool show_alert = false;
    /// Per difficulty: 2 won with this deck, 1 unlocked, 0 locked.
    std::vector<int> pips;
    int selected_pip = -1;
    /// The deck's first three starting balls.
    std::array<DisplayItemBall*, 3> samples{};

protected:
    void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) override;

private:
    void process(double delta) override;
    void show_samples();

    double alert_t_ = 0.0;
};

}  // namespace game
