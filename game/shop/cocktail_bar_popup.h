#pragma once
// The cocktail bar's screen: the bartender's line and the tickets held, the two ingredient slots
// with the result slot between them, the mix button, and the player's build to take balls from.
// A press on a build ball lays it into the first free ingredient slot; a press on a ball in the
// bar takes it back into the build. It may be left only while the bar is empty. With no ticket
// and nothing in the bar it says so, and when the next ticket comes, instead of showing slots.

#include "engine/ui/grid_container.h"
#include "game/shop/bar_popup.h"

#include <array>
#include <vector>

namespace game {

class BallIcon;
class CocktailBar;
class MixingAnimation;

class CocktailBarPopup : public BarPopup {
public:
    static constexpr int BUILD_COLUMNS = 5;

    CocktailBarPopup();

    /// The bartender greets the player as the screen opens.
    bool open_menu(double extra_delay = 0.0) override;

    /// The bar of the game being played; null outside one.
    CocktailBar* bar() const;
    /// Presses, as the player makes them (the bot and tests use them too).
    void press_build_ball(int index);
    void press_bar_slot(int slot);
    void press_mix();

    engine::RichTextLabel* speech = nullptr;
    engine::RichTextLabel* tickets = nullptr;
    engine::RichTextLabel* nothing = nullptr;
    engine::Control* bar_row = nullptr;
    std::array<BallIcon*, 3> slot_icons{};
    CustomButton* mix_button = nullptr;
    /// Keeps the button's height while the button hides, so the screen doesn't jump when it
    /// shows.
    engine::Control* mix_row = nullptr;
    engine::RichTextLabel* build_title = nullptr;
    engine::GridContainer* build_grid = nullptr;
    std::vector<BallIcon*> build_icons;
    MixingAnimation* animation = nullptr;

protected:
    void refresh() override;
    engine::Signal<>* leave_signal() const override;
    std::vector<engine::BaseButton*> first_focus_candidates() const override;

private:
    void _connect(CocktailBar& bar);
    void start_animation();

    CocktailBar* connected_ = nullptr;
};

}  // namespace game
