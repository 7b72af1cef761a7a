#pragma once
// A popup whose own screen is not built yet: a card with its title, a line on what it would
// show, and the buttons it offers. Pressing one closes the popup and `answered` tells which;
// leaving a closable one answers with its close answer, so whoever opened it goes on as if the
// player had chosen that. One that may not be dismissed offers its buttons as the way on.

#include <string>
#include <utility>
#include <vector>

#include "game/ui/custom_popup_menu.h"

namespace game {

struct StandInButton {
    std::string id;    ///< what `answered` reports
    std::string text;  ///< the caption's translation key
    Colors::PRESETS preset = Colors::PRESETS::POSITIVE;
};

struct StandInLook {
    std::string title;
    std::vector<StandInButton> buttons;
    /// What leaving the popup answers; empty: it may not be dismissed.
    std::string close_answer;
};

class StandInPopup : public CustomPopupMenu {
public:
    StandInPopup(std::string name, StandInLook look);

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;
    /// Presses one of its buttons: false when it is not open, has no such button, or the press
    /// falls in the frame it opened.
    bool press(const std::string& button) override;
    const StandInLook& look() const { return look_; }
    CustomButton* button(const std::string& id) const;
    /// Shows or hides one of its buttons.
    void set_button_visible(const std::string& id, bool visible);
    /// The line under the title.
    void set_detail(const std::string& text);

    // What its opener handed it.
    bool win = false;

    engine::Signal<std::string> answered;

private:
    StandInLook look_;
    std::vector<std::pair<std::string, CustomButton*>> buttons_;
    engine::RichTextLabel* detail_ = nullptr;
    std::string answer_;
};

}  // namespace game
