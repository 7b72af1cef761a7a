/*
 * Builds the corner display once, in the constructor, and afterwards changes only texts,
 * visibility and rectangles on it. A seed change comes in through Global's signal, goes through
 * show_seed into the public state fields and ends in _refresh, which lays the badge out anew. Time
 * takes a shorter path: show_time writes the clock label directly and leaves the badge alone.
 * Global's signals hold callbacks that capture this node, so exit_tree drops them.
 */
#include "game/ui/floating_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/services/global.h"
#include "game/ui/seed_mark.h"
#include "game/ui/top_label.h"

namespace game {

namespace {

constexpr float PAD = 16.0f;
constexpr int FONT_SIZE = 20;
const engine::Color TEXT_COLOR = engine::Color::from_rgba8(240, 236, 226);
/// The seed's badge, a pill under the clock in the look of the table's panels.
constexpr float BADGE_TOP = PAD + 30.0f;
constexpr float BADGE_HEIGHT = 30.0f;
constexpr float BADGE_INSET = 5.0f;
constexpr float MARK_SIZE = 22.0f;
constexpr float MARK_GAP = 4.0f;
const engine::Color BADGE_COLOR{0.06f, 0.07f, 0.1f, 0.9f};
const engine::Color BADGE_EDGE{1.0f, 1.0f, 1.0f, 0.14f};

// The label starts empty; _refresh gives both labels made here their first text at the end of the
// constructor.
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
    // The panel is added before the marks and the seed text that lie on it.
    seed_panel = &layer->add_child<engine::Panel>("SeedPanel");
    engine::StyleBox badge;
    badge.bg_color = BADGE_COLOR;
    badge.border_color = BADGE_EDGE;
    badge.border_width = 2.0f;
    // Half the height, 15 of 30, rounds each end into a half circle and makes the pill.
    badge.corner_radii = BADGE_HEIGHT * 0.5f;
    seed_panel->set_style(badge);
    seed_panel->set_mouse_filter(engine::MouseFilter::IGNORE);
    seed_image = &layer->add_child<SeedMark>(SeedMark::Kind::SEEDED, "SeedImage");
    creative_image = &layer->add_child<SeedMark>(SeedMark::Kind::CREATIVE, "CreativeImage");
    seed_text_label = &make_label(*layer, "Seed", {PAD, BADGE_TOP});
    settings_button = &layer->add_child<engine::BaseButton>("SettingsButton");
    settings_button->set_rect({PAD, PAD + 64.0f, 40.0f, 40.0f});
    // A pointer's shortcut: focused by a click, it would keep the stick (navigation) and the
    // pad's accept button away from the aim.
    settings_button->set_focus_mode(engine::FocusMode::NONE);
    settings_button->add_child<engine::Label>("⚙", "Icon").set_font_size(28);
    // The click goes through the public method, so a direct call and a real click emit the same
    // signal.
    settings_button->pressed.connect(this, [this] { press_settings_button(); });
    top_label = &layer->add_child<TopLabel>();
    top_label->set_rect({PAD, PAD + 116.0f, 220.0f, 48.0f});
    // The developer's switch of the interface shows and hides the whole layer.
    Global::get().ui_visibility_changed.connect(this, [this](bool on) { set_ui_visible(on); });
    // The signal tells only of later changes, so the present state is read once by hand. The layer
    // must exist by now, since set_ui_visible uses it.
    set_ui_visible(Global::get().ui_visible());
    _refresh();
}

// Keeps the flag and the layer in step; writing `visible` alone would leave the layer as it was.
void FloatingUI::set_ui_visible(bool is_visible) {
    visible = is_visible;
    layer->set_visible(is_visible);
}

// Copies the state fields to the nodes and then fits the badge. Code that writes those fields
// directly sees no change until this runs.
void FloatingUI::_refresh() {
    clock_label->set_text(clock_text);
    seed_text_label->set_text(seed_label);
    seed_image->set_visible(seed_badge_visible);
    creative_image->set_visible(creative_badge_visible);
    // The marks first, then the seed, on one badge that fits them.
    float x = PAD + BADGE_INSET;
    // Only visible marks take up room. With both, they stand at x 21 and 47 and x ends at 73; with
    // none, x stays 21 and the text moves up to the left end.
    for (SeedMark* mark : {seed_image, creative_image}) {
        if (!mark->is_visible()) continue;
        // Centres the mark in the badge: 46 + (30 - 22) / 2 = 50.
        const float top = BADGE_TOP + (BADGE_HEIGHT - MARK_SIZE) * 0.5f;
        mark->set_rect({x, top, MARK_SIZE, MARK_SIZE});
        x += MARK_SIZE + MARK_GAP;
    }
    // Measured after the new text is set above, or the badge would be fitted to the previous seed.
    const engine::Vec2 text = seed_text_label->get_minimum_size();
    seed_text_label->set_position({x + 2.0f, BADGE_TOP + (BADGE_HEIGHT - text.y) * 0.5f});
    // The width runs from PAD to 7 past the text. With one mark and a text 100 wide, x is 47, the
    // text spans 49 to 149 and the width is 140, so the badge ends at 156.
    seed_panel->set_rect(
        {PAD, BADGE_TOP, x + 2.0f + text.x + BADGE_INSET + 2.0f - PAD, BADGE_HEIGHT});
}

void FloatingUI::enter_tree() {
    Global& global = Global::get();
    // Shows the present seed first, because the signal connected below reports only changes that
    // come later.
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

// The numeric seed is there to match the signal; the badge shows the text alone.
void FloatingUI::show_seed(const std::string& seed_text, int64_t /*seed*/, bool is_seeded,
                           bool is_creative) {
    seed_label = seed_text;
    seed_badge_visible = is_seeded;
    creative_badge_visible = is_creative;
    _refresh();
}

void FloatingUI::show_time(double time) {
    // Asked every frame; the text changes once a second.
    const double second = std::floor(std::max(0.0, time));
    // Compares for a difference, not for growth, so a clock set back to zero is redrawn too. The
    // field starts at -1, which no floored time can equal, so the first call gets through.
    if (second == shown_second_) return;
    shown_second_ = second;
    std::string text = format_clock(time);
    // A first call at 0.4 seconds passes the check above, yet its text is the "00:00:00" already
    // shown.
    if (text == clock_text) return;
    clock_text = std::move(text);
    clock_label->set_text(clock_text);
}

// Negative times count as zero, and fractions are cut, not rounded: 3725.9 gives 1 hour, 2 minutes
// and 5 seconds, so "01:02:05".
std::string FloatingUI::format_clock(double time) {
    double t = std::max(0.0, time);
    double hours = std::floor(t / 3600.0);
    double minutes = std::floor((t - 3600.0 * hours) / 60.0);
    double seconds = std::floor(t - 3600.0 * hours - 60.0 * minutes);
    auto part = [](double value) {
        // The cap comes before the cast, so a huge hour count is never converted to an int that
        // cannot hold it. 360000 seconds is 100 hours and shows as "99:00:00".
        return value > 99.0 ? std::string("99") : fmt::format("{:02d}", static_cast<int>(value));
    };
    return part(hours) + ":" + part(minutes) + ":" + part(seconds);
}

}  // namespace game
