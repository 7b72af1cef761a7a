#include "game/ui/floating_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/services/global.h"
#include "game/ui/top_label.h"

namespace game {

namespace {

constexpr float PAD = 16.0f;
constexpr int FONT_SIZE = 20;
const engine::Color TEXT_COLOR = engine::Color::from_rgba8(240, 236, 226);
const engine::Color SEEDED_COLOR = engine::Color::from_rgba8(120, 200, 120);
const engine::Color CREATIVE_COLOR = engine::Color::from_rgba8(200, 120, 220);

engine::Label& make_label(engine::Node& parent, const char* name, engine::Vec2 at) {
    engine::Label& label = parent.add_child<engine::Label>("", name);
    label.set_position(at);
    label.set_font_size(FONT_SIZE);
    label.set_font_color(TEXT_COLOR);
    return label;
}

}  // namespace

FloatingUI::FloatingUI() : engine::Node("FloatingUI") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    layer = &add_child<engine::CanvasLayer>("Layer");
    layer->set_layer(5);
    clock_label = &make_label(*layer, "Clock", {PAD, PAD});
    seed_text_label = &make_label(*layer, "Seed", {PAD + 40.0f, PAD + 30.0f});
    seed_image = &layer->add_child<engine::ColorRect>(SEEDED_COLOR, "SeedImage");
    seed_image->set_rect({PAD, PAD + 34.0f, 16.0f, 16.0f});
    sep_panel = &layer->add_child<engine::ColorRect>(TEXT_COLOR, "SepPanel");
    sep_panel->set_rect({PAD + 22.0f, PAD + 34.0f, 2.0f, 16.0f});
    creative_image = &layer->add_child<engine::ColorRect>(CREATIVE_COLOR, "CreativeImage");
    creative_image->set_rect({PAD + 28.0f, PAD + 34.0f, 8.0f, 16.0f});
    settings_button = &layer->add_child<engine::BaseButton>("SettingsButton");
    settings_button->set_rect({PAD, PAD + 64.0f, 40.0f, 40.0f});
    // A pointer's shortcut: focused by a click, it would keep the stick (navigation) and the
    // pad's accept button away from the aim.
    settings_button->set_focus_mode(engine::FocusMode::NONE);
    settings_button->add_child<engine::Label>("⚙", "Icon").set_font_size(28);
    settings_button->pressed.connect(this, [this] { press_settings_button(); });
    top_label = &layer->add_child<TopLabel>();
    top_label->set_rect({PAD, PAD + 116.0f, 220.0f, 48.0f});
    // The developer's switch of the interface shows and hides the whole layer.
    Global::get().ui_visibility_changed.connect(this, [this](bool on) { set_ui_visible(on); });
    set_ui_visible(Global::get().ui_visible());
    _refresh();
}

void FloatingUI::set_ui_visible(bool is_visible) {
    visible = is_visible;
    layer->set_visible(is_visible);
}

void FloatingUI::_refresh() {
    clock_label->set_text(clock_text);
    seed_text_label->set_text(seed_label);
    seed_image->set_visible(seed_badge_visible);
    sep_panel->set_visible(separator_visible);
    creative_image->set_visible(creative_badge_visible);
}

void FloatingUI::enter_tree() {
    Global& global = Global::get();
    show_seed(global.seed_text(), global.seed(), global.seeded_run(), global.creative_run());
    global.seed_changed.connect(
        this, [this](const std::string& text, int64_t seed, bool seeded, bool creative) {
            show_seed(text, seed, seeded, creative);
        });
}

void FloatingUI::exit_tree() {
    Global::get().seed_changed.disconnect_all(this);
    Global::get().ui_visibility_changed.disconnect_all(this);
}

void FloatingUI::show_seed(const std::string& seed_text, int64_t /*seed*/, bool is_seeded,
                           bool is_creative) {
    seed_label = seed_text;
    seed_badge_visible = is_seeded;
    separator_visible = is_seeded;
    creative_badge_visible = is_creative;
    _refresh();
}

void FloatingUI::show_time(double time) {
    // Asked every frame; the text changes once a second.
    const double second = std::floor(std::max(0.0, time));
    if (second == shown_second_) return;
    shown_second_ = second;
    std::string text = format_clock(time);
    if (text == clock_text) return;
    clock_text = std::move(text);
    clock_label->set_text(clock_text);
}

std::string FloatingUI::format_clock(double time) {
    double t = std::max(0.0, time);
    double hours = std::floor(t / 3600.0);
    double minutes = std::floor((t - 3600.0 * hours) / 60.0);
    double seconds = std::floor(t - 3600.0 * hours - 60.0 * minutes);
    auto part = [](double value) {
        return value > 99.0 ? std::string("99") : fmt::format("{:02d}", static_cast<int>(value));
    };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

}  // namespace game
