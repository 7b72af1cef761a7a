#pragma once
// One day of the daily calendar: its number, how it may be played (a filler outside the month,
// a day to come, one too long ago, one of the last seven, today), whether it is finished (with
// its medal) or in progress (a pulsing continue mark), and the selection frame. Only the last
// seven days and today take clicks.

#include <cstdint>

#include "engine/core/clock.h"
#include "engine/ui/base_button.h"

namespace game {

class CalendarDay : public engine::BaseButton {
public:
    enum class AvailableState { NotADay, Future, Locked, Playable, Today };
    enum class ProgressState { None, InProgress, Completed };
    static constexpr engine::Vec2 SIZE{52.0f, 46.0f};

    CalendarDay();

    /// `score` -1 shows no medal.
    void setup(const engine::DateTime& date, AvailableState available, ProgressState progress,
               int64_t score);
    void set_selected(bool on);
    bool takes_clicks() const;

    void draw_control(engine::Renderer& renderer) override;

    engine::DateTime date;
    AvailableState available = AvailableState::NotADay;
    ProgressState progress = ProgressState::None;
    int64_t score = -1;
    /// 0 (none) to 4 (diamond), from the score at the day's own level.
    int medal = 0;
    bool selected = false;
};

}  // namespace game
