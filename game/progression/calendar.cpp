/*
 * Lays out the current month as a grid of day cells and keeps track of the chosen one.
 * setup_calendar throws away the old cells, works out for each new one how it may be played and
 * what was played on it, then selects a day. Clicks and that first selection both go through
 * select_day, which moves the frame and emits day_selected, so listeners should be connected
 * before setup_calendar if they need the first choice.
 */
#include "game/progression/calendar.h"

#include "engine/core/clock.h"
#include "engine/i18n/translation_server.h"
#include "game/progression/calendar_day.h"
#include "game/services/daily_manager.h"

namespace game {

namespace {

// Translation keys in calendar order; months count from 1, so the lookup subtracts 1.
const char* const MONTH_NAMES[] = {"UI_JANUARY",   "UI_FEBRUARY", "UI_MARCH",    "UI_APRIL",
                                   "UI_MAY",       "UI_JUNE",     "UI_JULY",     "UI_AUGUST",
                                   "UI_SEPTEMBER", "UI_OCTOBER",  "UI_NOVEMBER", "UI_DECEMBER"};

}  // namespace

Calendar::Calendar() : engine::BoxContainer(true, "Calendar") {
    set_separation(8.0f);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    month_title = &add_child<engine::RichTextLabel>("", "MonthTitle");
    month_title->set_fit_content(true);
    month_title->set_autowrap(false);
    month_title->set_font_size(26);
    month_title->set_horizontal_alignment(engine::HAlign::CENTER);
    month_title->set_mouse_filter(engine::MouseFilter::IGNORE);
    grid_ = &add_child<engine::GridContainer>(7, "Days");
    grid_->set_separation(2.0f, 2.0f);
    grid_->set_h_size_flags(engine::SizeFlags::SHRINK_CENTER);
}

// Steps back one day (86400 seconds) from the 1st of the next month, which leaves leap years to
// the clock: for February 2024 it goes from 1 March to 29 February and returns 29. December is
// answered directly, since month 13 does not exist.
int Calendar::get_days_in_month(int year, int month) {
    if (month == 12) return 31;
    int64_t next = engine::unix_time_from_date_time({.year = year, .month = month + 1, .day = 1});
    return engine::date_time_from_unix(next - 86400).day;
}

void Calendar::setup_calendar(int target_day) {
    const DailyManager& dailies = DailyManager::get();
    const engine::DateTime& today = dailies.current_date;
    // Only the menu rebuilds the grid as it opens, never a cell from its own click.
    for (CalendarDay* cell : cells) (void)grid_->remove_child(*cell);
    cells.clear();
    // Must be cleared with the cells, or select_day would unmark a cell that has left the grid.
    selected = nullptr;
    month_title->set_text("[b]" + engine::tr(MONTH_NAMES[today.month - 1]) + " " +
                          std::to_string(today.year) + "[/b]");

    // Turns a weekday counted from Sunday as 0 into a column counted from Monday as 0. If the 1st
    // is a Wednesday, (3 + 6) % 7 = 2, so cell 2 shows day 2 - 2 + 1 = 1 and the two cells before
    // it are fillers.
    int index = (DailyManager::get_date_dict(today.year, today.month, 1).weekday + 6) % 7;
    int days = get_days_in_month(today.year, today.month);
    using Available = CalendarDay::AvailableState;
    using Progress = CalendarDay::ProgressState;
    for (int i = 0; i < CELLS; ++i) {
        CalendarDay& cell = grid_->add_child<CalendarDay>();
        cells.push_back(&cell);
        int day = i - index + 1;
        if (day < 1 || day > days) {
            cell.setup({}, Available::NotADay, Progress::None, -1);
            continue;
        }
        // Plain subtraction is enough because both days lie in the same month. With today the
        // 20th, the 15th gives 5 and the 22nd gives -2, a day to come.
        int ago = today.day - day;
        Available available = ago == 0                             ? Available::Today
                              : ago < 0                            ? Available::Future
                              : ago <= DailyManager::REPLAY_PERIOD ? Available::Playable
                                                                   : Available::Locked;
        engine::DateTime date = dailies.get_date_dict_for_day(day);
        std::string key = DailyManager::date_to_key(date);
        Progress progress = Progress::None;
        int64_t score = -1;
        if (RunStatePtr played = dailies.get_daily_state_for_date(key)) {
            progress = Progress::Completed;
            score = played->daily_score;
        }
        // Checked last so that a run in progress wins over a finished one; the finished score is
        // still passed on, so the medal stays.
        if (dailies.has_in_progress_for_date(key)) progress = Progress::InProgress;
        cell.setup(date, available, progress, score);
        cell.pressed.connect(this, [this, &cell] { select_day(cell); });
    }
    CalendarDay* target = cell_of_day(target_day > 0 ? target_day : today.day);
    // A target the month lacks, such as 31 in a month of 30 days, falls back to today.
    if (!target) target = cell_of_day(today.day);
    if (target) select_day(*target);
}

CalendarDay* Calendar::cell_of_day(int day) const {
    for (CalendarDay* cell : cells)
        if (cell->available != CalendarDay::AvailableState::NotADay && cell->date.day == day)
            return cell;
    return nullptr;
}

// Choosing the selected cell again leaves it framed and emits once more. The cell's availability
// is not checked here, so setup_calendar can select a locked or future day too.
void Calendar::select_day(CalendarDay& cell) {
    if (selected) selected->set_selected(false);
    selected = &cell;
    cell.set_selected(true);
    day_selected.emit(cell.date.day);
}

}  // namespace game
