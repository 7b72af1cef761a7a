#pragma once
// The tapas bar's screen: the snack tickets held, the three snacks on offer and the player's four
// snack slots. A press on an offer takes it into the first free slot for a ticket. With no ticket
// it says so instead of showing empty plates, and with every slot full it says how to make room.

#include "game/ui/custom_popup_menu.h"

#include <array>

namespace game {

class GameManager;
class SnackCell;
class TapasBar;

class TapasBarPopup : public CustomPopupMenu {
public:
    TapasBarPopup();

    bool open_menu(double extra_delay = 0.0) override;
    /// Leaving the screen is leaving the bar for the counter.
    bool close_menu(bool play_sound = true) override;
    engine::Control* default_focus() const override;

    /// The bar of the game being played; null outside one.
    TapasBar* bar() const;
    /// Takes offer `index` as the player's press does; false when nothing was taken.
    bool press_offer(int index);

    engine::RichTextLabel* tickets = nullptr;
    engine::RichTextLabel* nothing = nullptr;
    engine::RichTextLabel* full = nullptr;
    engine::Control* offer_row = nullptr;
    std::array<SnackCell*, 3> offer_cells{};
    std::array<SnackCell*, 4> owned_cells{};

private:
    void process(double delta) override;

    GameManager* _game() const;
    void _refresh();
};

}  // namespace game
