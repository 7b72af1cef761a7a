#pragma once
// The settings screen: the player's settings on four tabs (game, display, sound, more), the run
// buttons while a run is on (continue, restart, back to the main menu) and the way out of the
// game outside one, the profile's restore, the links and, in developer builds, the export of
// the user folder. Each control writes its setting through the settings store the moment it
// changes, and the setting takes effect at once; the profile is saved when the screen closes.
// It always opens on its first tab.

#include <filesystem>
#include <memory>
#include <string>

#include "game/ui/custom_popup_menu.h"

namespace engine {
class BugReportOverlay;
class GridContainer;
}  // namespace engine

namespace game {

class CustomSlider;
class CustomTabContainer;
class CustomToggle;
class MultiselectButton;
class ToggleSelector;

class SettingsPopup : public CustomPopupMenu {
public:
    static constexpr const char* PRIVACY_POLICY_URL = "https://cuebound.game/privacy";
    static constexpr int SOUND_TAB = 2;
    static constexpr engine::Vec2 PAGE_SIZE{600.0f, 340.0f};

    SettingsPopup();
    ~SettingsPopup() override;

    /// Sets every control from the settings as they stand, shows what this moment offers and
    /// opens on the first tab.
    bool open_menu(double extra_delay = 0.0) override;
    /// Closes, shows a tutorial now due, and saves the profile.
    bool close_menu(bool play_sound = true) override;

    /// The showcase build's fresh start: a new profile that keeps the window and has the
    /// analytics question, the seasonal greetings and the daily's hint behind it, dressed for
    /// Halloween; the run and the daily book go, and the title comes back at once.
    static void showcase_reset();
    /// Copies the user folder, folders and all, into `to`; in debug builds only. False when any
    /// file or folder was not copied (each is on the log).
    static bool export_user_folder(const std::filesystem::path& from,
                                   const std::filesystem::path& to);

    // Settings.
    CustomSlider* sfx_slider = nullptr;
    CustomSlider* music_slider = nullptr;
    CustomToggle* fullscreen_toggle = nullptr;
    CustomToggle* crt_toggle = nullptr;
    CustomToggle* particles_toggle = nullptr;
    CustomToggle* precise_shot_toggle = nullptr;
    CustomToggle* screen_shake_toggle = nullptr;
    CustomToggle* battery_toggle = nullptr;
    MultiselectButton* resolution_selector = nullptr;
    MultiselectButton* language_selector = nullptr;
    engine::Control* language_panel = nullptr;
    // The run.
    engine::BoxContainer* main_menu_restart_group = nullptr;
    CustomButton* main_menu_button = nullptr;
    CustomButton* restart_button = nullptr;
    CustomButton* continue_button = nullptr;
    CustomButton* exit_game_button = nullptr;
    // Tabs.
    CustomTabContainer* tab_container = nullptr;
    ToggleSelector* tab_selector = nullptr;
    // Other screens, links and the profile.
    CustomButton* language_button = nullptr;
    CustomButton* accessibility_button = nullptr;
    CustomButton* analytics_button = nullptr;
    CustomButton* privacy_button = nullptr;
    CustomButton* bug_report_button = nullptr;
    CustomButton* restore_profile_button = nullptr;
    CustomButton* cloud_push_button = nullptr;
    CustomButton* reset_button = nullptr;
    CustomButton* debug_button = nullptr;
    CustomButton* copy_run_button = nullptr;
    CustomButton* load_run_button = nullptr;
    CustomButton* export_button = nullptr;

    /// Where the developer export copies the user folder to.
    std::filesystem::path export_folder;
    /// The platform's bug-report form; without one the game's own form opens.
    std::unique_ptr<engine::BugReportOverlay> bug_reports;

private:
    engine::BoxContainer& _page(const char* name);
    CustomButton& _link(engine::Control& parent, const char* key);
    void take_settings();
    void show_for_this_moment();
    void on_main_menu();
    void on_exit();
    void on_bug_report();
    void on_restore_profile();
    void on_cloud_push();
    void on_export();
};

}  // namespace game
