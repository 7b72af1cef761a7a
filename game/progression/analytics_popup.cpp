/*
 * Lets the player switch analytics on or off and read the privacy policy. The setting lives in the
 * settings manager: open_menu copies it into the toggle, and a flip of the toggle writes it
 * straight back. Closing then runs the waiting tutorial check and saves.
 */
#include "game/progression/analytics_popup.h"

#include "engine/i18n/translation_server.h"
#include "engine/io/links.h"
#include "game/services/save_manager.h"
#include "game/services/settings_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/tutorial_manager.h"

namespace game {

namespace {

const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);
constexpr float TEXT_WIDTH = 440.0f;

}  // namespace

AnalyticsPopup::AnalyticsPopup()
    : CustomPopupMenu("AnalyticsPopup"),
      on_color(engine::Color::from_rgba8(0x45, 0xa7, 0x5c)),
      off_color(engine::Color::from_rgba8(0x8a, 0x30, 0x30)) {
    set_title("UI_ANALYTICS");
    auto& text = body->add_child<engine::RichTextLabel>("", "Explanation");
    text.set_fit_content(true);
    text.set_font_size(20);
    text.set_default_color(TEXT_COLOR);
    text.set_custom_minimum_size({TEXT_WIDTH, 0.0f});
    text.set_mouse_filter(engine::MouseFilter::IGNORE);
    text.set_text(engine::TranslationServer::get().translate("UI_ANALYTICS_DESC"));
    // The text and state given here are placeholders, as open_menu sets both from the stored
    // setting.
    consent_toggle = &body->add_child<CustomToggle>("UI_ANALYTICS_DISABLED", false,
                                                    Colors::PRESETS::SETTINGS, "Consent");
    // The setting changes at the flip, not at the OK button, so closing has nothing left to apply
    // and there is no cancel.
    consent_toggle->toggled.connect(this, [this](bool on) {
        SettingsManager::get().set_use_analytics(on);
        show_state(on);
    });
    privacy_button = &add_button("UI_PRIVACY_POLICY", Colors::PRESETS::DARK);
    privacy_button->pressed.connect(this, [] { engine::Links::open(PRIVACY_POLICY_URL); });
    add_button("UI_OKAY").pressed.connect(this, [this] { close_menu(); });
}

bool AnalyticsPopup::open_menu(double extra_delay) {
    const bool on = SettingsManager::get().use_analytics;
    // Read anew at each opening, because the setting may have changed since the popup was built.
    consent_toggle->update_state(on);
    show_state(on);
    return CustomPopupMenu::open_menu(extra_delay);
}

bool AnalyticsPopup::close_menu(bool play_sound) {
    // When the base class refuses to close, the hint check and the save are both skipped.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    // At the first start the consent stands before the title's first hint, which waits for it.
    TutorialManager::get().check_popups();
    SaveManager::get().save_data();
    return true;
}

// Keeps wording and colour in step with the setting; both the opening and the toggle go through
// here.
void AnalyticsPopup::show_state(bool on) {
    consent_toggle->set_text(on ? "UI_ANALYTICS_ENABLED" : "UI_ANALYTICS_DISABLED");
    consent_toggle->set_color(on ? on_color : off_color);
}

}  // namespace game
