#pragma once
// Closes a settled round that does not end the run: won or lost, the score against the
// requirement, the money the round brought, the rounds map on the round just played and, after
// a loss, the hearts left. Its one way on is the shop; leaving it any other way goes there too,
// so a finished round never strands the player. The way on is its button "continue", told
// through the interface's `button_pressed`.

#include "game/services/round_over_info.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class HpInfo;
class ResultFade;
class RoundsMap;

class RoundOverMenu : public CustomPopupMenu {
public:
    RoundOverMenu();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    void _on_close_button_pressed() override;
    bool press(const std::string& button) override;

    /// The round it closes, handed in by whoever opens it.
    RoundOverInfo info;
    RoundsMap* rounds_map = nullptr;
    /// The win or the lose fade behind the result.
    ResultFade* result_effect = nullptr;
    engine::RichTextLabel* money_caption = nullptr;
    engine::RichTextLabel* score_label = nullptr;
    engine::RichTextLabel* money_label = nullptr;
    engine::Control* lost_panel = nullptr;
    engine::RichTextLabel* lost_label = nullptr;
    HpInfo* hearts = nullptr;
    CustomButton* continue_button = nullptr;

private:
    void on_continue();
    void place_hearts();
};

}  // namespace game
