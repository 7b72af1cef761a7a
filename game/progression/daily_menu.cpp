/*
 * Lets the player pick a day and start, continue or replay its daily. open_menu finds the daily in
 * progress and sets up the calendar, whose day_selected signal leads to _on_day_selected. That
 * method stores the date key and the override flag that the play button later acts on, so a day
 * has to be selected before play means anything. Closing the menu undoes the choice of a daily
 * run.
 */
#include "game/progression/daily_menu.h"

#include "engine/i18n/translation_server.h"
#include "engine/ui/gui.h"
#include "game/menus/main_menu.h"
#include "game/menus/menu_texts.h"
#include "game/progression/calendar.h"
#include "game/progression/daily_info.h"
#include "game/services/daily_manager.h"
#include "game/services/global.h"
#include "game/ui/confirm_popup.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

DailyMenu::DailyMenu() : CustomPopupMenu("DailyMenu") {
    set_title("UI_DAILY");
    columns_ = &body->add_child<engine::GridContainer>(2, "Columns");
    columns_->set_separation(24.0f, 16.0f);
    columns_->set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
    calendar = &columns_->add_child<Calendar>();
    auto& side = columns_->add_child<engine::BoxContainer>(true, "Day");
    side.set_separation(8.0f);
    side.set_mouse_filter(engine::MouseFilter::IGNORE);
    daily_info = &side.add_child<DailyInfo>();
    hint = &MenuTexts::label(side, "Hint", 16);
    hint->set_text(engine::tr("UI_DAILY_NO_LEADERBOARD"));
    info_button = &add_button("UI_INFO", Colors::PRESETS::SETTINGS);
    leaderboards_button = &add_button("UI_LEADERBOARDS", Colors::PRESETS::PURPLE);
    play_button = &add_button("UI_PLAY", Colors::PRESETS::POSITIVE);
    calendar->day_selected.connect(this, [this](int day) { _on_day_selected(day); });
    play_button->pressed.connect(this, [this] { _on_play_pressed(); });
    info_button->pressed.connect(this, [this] {
        // The played state is looked up at the press, from the key of the day then selected;
        // without one, nothing opens.
        if (RunStatePtr played = DailyManager::get().get_daily_state_for_date(selected_date_key))
            UIManager::get().open_run_info(*played);
    });
    leaderboards_button->pressed.connect(
        this, [this] { UIManager::get().open_leaderboards(selected_date_key); });
}

void DailyMenu::process(double delta) {
    // Side by side where the window is wide, the calendar above its day where it is tall.
    if (engine::Gui* gui = engine::Gui::of(tree())) {
        engine::Vec2 viewport = gui->get_viewport_size();
        // A square window counts as wide.
        int columns = viewport.x >= viewport.y ? 2 : 1;
        if (columns != columns_->get_columns()) columns_->set_columns(columns);
    }
    animate(delta);
}

bool DailyMenu::open_menu(double extra_delay) {
    // When the base menu declines to open, the dates and the calendar stay untouched.
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    DailyManager& dailies = DailyManager::get();
    dailies.refresh_current_date();
    active_daily = dailies.get_in_progress_daily();
    // Stays -1 when no daily is in progress, its key gives no date, or it belongs to another
    // month. In the last two cases active_daily is still set, so picking a day with a different
    // key still asks before overriding.
    int target_day = -1;
    if (active_daily) {
        if (auto date = DailyManager::get_date_from_key(active_daily->daily_date);
            date && dailies.is_date_this_month(*date))
            target_day = date->day;
    }
    calendar->setup_calendar(target_day);
    return true;
}

void DailyMenu::_on_day_selected(int day) {
    DailyManager& dailies = DailyManager::get();
    Global& global = Global::get();
    engine::DateTime date = dailies.get_date_dict_for_day(day);
    selected_date_key = DailyManager::date_to_key(date);
    play_button->set_disabled(false);
    play_button->set_text("UI_PLAY");
    info_button->set_disabled(true);
    hint->set_visible(false);

    RunStatePtr played = dailies.get_daily_state_for_date(selected_date_key);
    bool this_in_progress = dailies.has_in_progress_for_date(selected_date_key);
    bool other_in_progress = active_daily && active_daily->daily_date != selected_date_key;
    // Set when starting this day would displace a daily under way on another date. With one in
    // progress for the 3rd, picking the 5th sets it and picking the 3rd does not.
    needs_override_popup = other_in_progress;
    // Progress is tested before a played result, so a day that has both offers to continue. A
    // replay prepares no run state here; its panel is filled from the played state below.
    if (this_in_progress) {
        state = State::CONTINUE;
        play_button->set_text("UI_CONTINUE");
        dailies.set_daily_run_state(date);
    } else if (played) {
        state = State::REPLAY;
        play_button->set_text("UI_REPLAY");
        info_button->set_disabled(false);
    } else {
        state = State::NOT_PLAYED;
        dailies.set_daily_run_state(date);
    }
    if (played)
        daily_info->display_finished_daily(*played);
    else if (global.chosen_run_state)
        daily_info->preview_daily(*global.chosen_run_state);
    // The hint stays hidden only for today's daily while it has no played state.
    hint->set_visible(!dailies.is_date_today(date) || played);
}

void DailyMenu::_on_play_pressed() {
    if (!needs_override_popup) {
        start_selected();
        return;
    }
    // The answer comes later through the signal, and start_selected reads the selected key at that
    // moment. Answering no changes nothing here, and the connection serves a single answer.
    UIManager::get()
        .open_confirm("UI_OVERRIDE_DAILY_TITLE", "UI_OVERRIDE_DAILY")
        .selected()
        .connect_once(this, [this](bool yes) {
            if (yes) start_selected();
        });
}

void DailyMenu::start_selected() {
    // If the daily cannot be chosen, the menu stays as it is and no run begins.
    if (!DailyManager::get().choose_daily(selected_date_key)) return;
    if (MainMenu* menu = Global::get().main_menu().get()) menu->go_play();
}

void DailyMenu::_on_close_button_pressed() {
    Global& global = Global::get();
    // Selecting a day may have prepared a daily run state. Mode and state are both put back, so a
    // daily that was only looked at does not carry over into the main menu.
    global.run_mode = RunMode::NORMAL;
    global.chosen_run_state.reset();
    close_menu();
    if (MainMenu* menu = global.main_menu().get()) menu->menu_close();
}

engine::Control* DailyMenu::default_focus() const {
    return play_button;
}

// Presses a button by name through its own signal, so the same handlers run as for a real press.
// It returns false, with nothing run, for an unknown name, a closed menu or a disabled button,
// such as "info" on a day not yet played.
bool DailyMenu::press(const std::string& button) {
    CustomButton* target = button == "play"           ? play_button
                           : button == "info"         ? info_button
                           : button == "leaderboards" ? leaderboards_button
                                                      : nullptr;
    if (!is_open || !target || target->disabled()) return false;
    target->pressed.emit();
    return true;
}

}  // namespace game
