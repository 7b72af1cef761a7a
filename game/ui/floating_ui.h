#pragma once
// The floating display over the table: the run's seed on a badge, marked for a typed seed and
// for creative mode, the run clock, and the settings button. While in the game scene it follows the
// seed through Global's `seed_changed`, showing the seed of the moment as it enters.

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"

#include <cstdint>
#include <string>

namespace game {

class SeedMark;

class FloatingUI : public engine::Node {
public:
    FloatingUI();

    void enter_tree() override;
    void exit_tree() override;

    void show_seed(const std::string& seed_text, int64_t seed, bool is_seeded, bool is_creative);
    /// The run clock for a time in seconds.
    void show_time(double time);
    /// "HH:MM:SS", each part at least two digits and at most "99".
    static std::string format_clock(double time);

    /// What the settings button does when pressed.
    void press_settings_button() { settings_button_pressed.emit(); }
    /// Shows or hides the whole display (the developer command that hides the interface).
    void set_ui_visible(bool is_visible);

    engine::Signal<> settings_button_pressed;

    // What the display shows.
    std::string clock_text = "00:00:00";
    std::string seed_label;
    bool seed_badge_visible = false;
    bool creative_badge_visible = false;
    bool visible = true;

    // The screen layer and its parts, in screen pixels at the top left.
    engine::CanvasLayer* layer = nullptr;
    engine::Label* clock_label = nullptr;
    /// The badge behind the seed's marks and text, sized to them.
    engine::Panel* seed_panel = nullptr;
    engine::Label* seed_text_label = nullptr;
    SeedMark* seed_image = nullptr;
    SeedMark* creative_image = nullptr;
    engine::BaseButton* settings_button = nullptr;
    class TopLabel* top_label = nullptr;

private:
    void _refresh();

    double shown_second_ = -1.0;  // the whole second the clock shows
};

}  // namespace game
