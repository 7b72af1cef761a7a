#pragma once
// The month of today's date as a grid of six weeks from Monday: each day with how it may be
// played and what was played on it. Only the current month is shown, so days of the previous
// month still in the window cannot be chosen here.

#include <array>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/box_container.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/rich_text_label.h"

namespace game {

class CalendarDay;

class Calendar : public engine::BoxContainer {
public:
    static constexpr int CELLS = 42;

    Calendar();

    /// Rebuilds the grid for the current month and selects `target_day` (today when not above 0).
    void setup_calendar(int target_day = -1);
    void select_day(CalendarDay& cell);
    /// The cell showing `day` of the month; null for a day the month lacks.
    CalendarDay* cell_of_day(int day) const;
    /// Days in a month: the day before the 1st of the next one.
    static int get_days_in_month(int year, int month);

    std::vector<CalendarDay*> cells;
    CalendarDay* selected = nullptr;
    engine::RichTextLabel* month_title = nullptr;

    /// The day of the month chosen.
    engine::Signal<int> day_selected;

private:
    engine::GridContainer* grid_ = nullptr;
};

}  // namespace game
