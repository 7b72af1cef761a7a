/*
 * Shows how a daily run ended and sends its score to the leaderboard. open_menu copies the run
 * from UIManager, fills the summary and the medal bar, puts up a spinner and starts submit as a
 * task; when the answer comes, show_status swaps the spinner for a mark and a line of text. The
 * caller has to set win, daily_run_to_show and daily_score_to_show before opening. The way to the
 * title goes through go_on, which closes the popup and then emits the choice on UIManager.
 */
#include "game/progression/daily_result_popup.h"

#include "engine/core/log.h"
#include "engine/i18n/translation_server.h"
#include "game/menus/continue_run_info.h"
#include "game/menus/menu_texts.h"
#include "game/progression/daily_end_bar.h"
#include "game/progression/leaderboard_mark.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

DailyResultPopup::DailyResultPopup() : CustomPopupMenu("DailyResultPopup") {
    set_title("UI_DAILY_RESULT");
    // A finished daily is left only by its own ways on.
    set_closable(false);
    run_info = &body->add_child<ContinueRunInfo>();
    // The bar takes a reference to the summary, so the summary has to be built first.
    end_bar = &body->add_child<DailyEndBar>(*run_info);
    end_bar->set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
    auto& row = body->add_child<engine::BoxContainer>(false, "Status");
    row.set_separation(10.0f);
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    status = &row;
    mark = &row.add_child<LeaderboardMark>();
    status_label = &MenuTexts::label(row, "StatusText", 20);
    status_label->set_fit_content(true);
    status_label->set_autowrap(false);
    leaderboards_button = &add_button("UI_LEADERBOARDS", Colors::PRESETS::PURPLE);
    main_menu_button = &add_button("UI_MAIN_MENU", Colors::PRESETS::SETTINGS);
    // The date is read at the press, so this one connection serves whichever run is on show.
    leaderboards_button->pressed.connect(
        this, [this] { UIManager::get().open_leaderboards(run_state.daily_date); });
    main_menu_button->pressed.connect(this, [this] { go_on("main_menu"); });
}

bool DailyResultPopup::open_menu(double extra_delay) {
    UIManager& ui = UIManager::get();
    run_state = ui.daily_run_to_show;
    int64_t score = ui.daily_score_to_show;
    // A refused opening ends here with no sound, count or submission, although run_state already
    // holds the new run.
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    AudioManager::get().play(win ? "win" : "lose");
    run_info->set_info(run_state);
    run_info->reset_daily();
    end_bar->display(run_state.level_number, run_state.chosen_difficulty_id, score);
    submitted = false;
    // Clears the last run's outcome. This has to precede submit, which awaits nothing for a replay
    // and could otherwise have its result covered by the spinner.
    mark->show(LeaderboardMark::Look::SPINNER);
    status_label->set_text("");
    run(submit());
    return true;
}

engine::Task<> DailyResultPopup::submit() {
    // A copy, because another open_menu can overwrite run_state while the await is pending.
    std::string key = run_state.daily_date;
    DailySubmit result = DailySubmit::REPLAY;
    if (run_state.is_replay) {
        engine::Log::info("Not submitting replay run for %s", key);
    } else {
        // An answer without a value counts as FAILED, which shares the offline text.
        result = (co_await DailyLeaderboard::get().submit_daily_entry(key))
                     .value_or(DailySubmit::FAILED);
        engine::Log::info("Daily submit for %s (score=%d) -> %s", key,
                          UIManager::get().daily_score_to_show, daily_submit_name(result));
    }
    show_status(result);
}

const char* DailyResultPopup::status_key(DailySubmit result) {
    switch (result) {
        case DailySubmit::SUBMITTED:
            return "UI_DAILY_SUBMITTED";
        case DailySubmit::REPLAY:
            return "UI_DAILY_NOSUBMIT_REPLAY";
        case DailySubmit::EXPIRED:
            return "UI_DAILY_NOSUBMIT_EXPIRED";
        case DailySubmit::OFFLINE:
        case DailySubmit::FAILED:
        case DailySubmit::DISABLED:
            return "UI_DAILY_NOSUBMIT_OFFLINE";
        case DailySubmit::ALREADY_SUBMITTED:
        // These two have no text of their own, so the label stays blank beside the mark.
        case DailySubmit::NOT_FOUND:
            break;
    }
    return "";
}

void DailyResultPopup::show_status(DailySubmit result) {
    submitted = result == DailySubmit::SUBMITTED;
    mark->show(submitted ? LeaderboardMark::Look::YES : LeaderboardMark::Look::NO);
    const char* key = status_key(result);
    status_label->set_text(*key ? engine::tr(key) : "");
}

void DailyResultPopup::process(double delta) {
    // The count belongs to the run's end: outside a game scene there is nothing to count.
    if (is_open && Global::get().in_run()) end_bar->step(delta);
    animate(delta);
}

engine::Control* DailyResultPopup::default_focus() const {
    return main_menu_button;
}

bool DailyResultPopup::press(const std::string& button) {
    if (!is_open || just_opened_or_closed) return false;
    if (button == "leaderboards") {
        // Emitting the button's own signal sends this down the same path as a click.
        leaderboards_button->pressed.emit();
        return true;
    }
    if (button != "main_menu") return false;
    go_on(button);
    return true;
}

void DailyResultPopup::go_on(const std::string& button) {
    // A refused close emits nothing, so listeners hear of a choice only once the popup has agreed
    // to close.
    if (!close_menu()) return;
    UIManager::get().button_pressed.emit(PopupKind::DAILY_RESULT, button);
}

}  // namespace game
