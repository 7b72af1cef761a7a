#pragma once
// The greeting of a season (October's Halloween, December's Christmas), shown once per
// profile: closing it marks it seen in the profile's progress, which the next save writes.

#include <string>

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomButton;

class SeasonalPopup : public CustomPopupMenu {
public:
    static constexpr const char* HALLOWEEN_SEEN = "seen_halloween_popup";
    static constexpr const char* CHRISTMAS_SEEN = "seen_christmas_popup";

    /// `title` and `text` are translation keys; `seen_flag` is the mark its close sets.
    SeasonalPopup(const std::string& title, const std::string& text, std::string seen_flag);

    bool close_menu(bool play_sound = true) override;

    const std::string& seen_flag() const { return seen_flag_; }

    CustomButton* ok_button = nullptr;

private:
    std::string seen_flag_;
};

}  // namespace game
