#pragma once
// The player's consent to analytics: one toggle for the "is_analytics" setting, which takes
// effect at once (events go out or are dropped from then on), and the privacy policy. Closing it
// lets a waiting hint show and saves the profile.

#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomButton;
class CustomToggle;

class AnalyticsPopup : public CustomPopupMenu {
public:
    static constexpr const char* PRIVACY_POLICY_URL = "https://cuebound.game/privacy";

    AnalyticsPopup();

    bool open_menu(double extra_delay = 0.0) override;
    bool close_menu(bool play_sound = true) override;

    CustomToggle* consent_toggle = nullptr;
    CustomButton* privacy_button = nullptr;
    engine::Color on_color;
    engine::Color off_color;

private:
    void show_state(bool on);
};

}  // namespace game
