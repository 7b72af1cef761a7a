/*
 * Keeps a bar's screen in step with the game's bar: it refreshes before opening and on each open
 * frame, and a close that succeeds emits the bar's leave signal. Subclasses supply the refresh,
 * the signal and the focus candidates; the static helpers build their labels and rows.
 */
#include "game/shop/bar_popup.h"

#include "engine/ui/base_button.h"
#include "game/run/game_manager.h"

namespace game {

BarPopup::BarPopup(std::string name) : CustomPopupMenu(std::move(name)) {}

void BarPopup::set_game(GameManager& game) {
    game_ = &game;
}

GameManager* BarPopup::game() const {
    return game_.get();
}

bool BarPopup::open_menu(double extra_delay) {
    // Refreshed before the base opens, so the screen does not start with what an earlier visit
    // left.
    refresh();
    return CustomPopupMenu::open_menu(extra_delay);
}

bool BarPopup::close_menu(bool play_sound) {
    // When the base reports that nothing closed, the leave signal stays silent, so one visit is
    // not left twice.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    if (engine::Signal<>* leave = leave_signal()) leave->emit();
    return true;
}

engine::Control* BarPopup::default_focus() const {
    for (engine::BaseButton* candidate : first_focus_candidates())
        if (candidate->is_visible_in_tree() && !candidate->is_disabled()) return candidate;
    // With no candidate shown and enabled, the base menu picks the focus.
    return CustomPopupMenu::default_focus();
}

void BarPopup::process(double delta) {
    // A closed screen stops following the bar, but `animate` still runs on each call.
    if (is_open) refresh();
    animate(delta);
}

engine::RichTextLabel& BarPopup::add_label(engine::Node& parent, const char* name, int size,
                                           engine::Color color) {
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(size);
    label.set_default_color(color);
    label.set_horizontal_alignment(engine::HAlign::CENTER);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

engine::BoxContainer& BarPopup::add_centred_row(engine::Node& parent, const char* name, float gap) {
    auto& row = parent.add_child<engine::BoxContainer>(false, name);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.set_separation(gap);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    return row;
}

}  // namespace game
