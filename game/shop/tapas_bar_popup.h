#pragma once
// The tapas bar's screen: the snack tickets held, the three snacks on offer and the player's four
// snack slots. A press on an offer takes it into the first free slot for a ticket. With no ticket
// it says so instead of showing empty plates, and with every slot full it says how to make room.
// In a creative run the snacks come from the creative picker, whose door stands in the offers'
// place.

#include "game/shop/bar_popup.h"

#include <array>
#include <vector>

namespace game {

class SnackCell;
class TapasBar;

class TapasBarPopup : public BarPopup {
public:
    TapasBarPopup();

    /// The bar of the game being played; null outside one.
    TapasBar* bar() const;
    /// Takes offer `index` as the player's press does; false when nothing was taken.
    bool press_offer(int index);

    engine::RichTextLabel* tickets = nullptr;
    engine::RichTextLabel* nothing = nullptr;
    engine::RichTextLabel* full = nullptr;
    engine::Control* offer_row = nullptr;
    /// In a creative run, in place of the offers: the creative picker on the snacks.
    CustomButton* creative_button = nullptr;
    std::array<SnackCell*, 3> offer_cells{};
    std::array<SnackCell*, 4> owned_cells{};

protected:
    void refresh() override;
    engine::Signal<>* leave_signal() const override;
    std::vector<engine::BaseButton*> first_focus_candidates() const override;
};

}  // namespace game
