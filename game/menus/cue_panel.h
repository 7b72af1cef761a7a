#pragma once
// A cue's card in the cue chooser: its name, its description when it has one, and its picture,
// over which a shine sweeps whenever the card is chosen; the equipped cue's card is marked.

#include "game/data/cue_resource.h"
#include "game/menus/menu_card.h"

namespace game {

class CuePanel : public MenuCard {
public:
    static constexpr double STREAK_TIME = 0.4;
    static constexpr float STREAK_FROM = 0.15f;

    CuePanel();

    void setup(CueResourcePtr cue);
    /// The shine sweep over the cue, from the start again when one still runs.
    void play_streak(double duration = STREAK_TIME);

    CueResourcePtr cue;
    /// The cue the player plays with: its card carries the mark that says so.
    bool equipped = false;
    /// The sweep's progress, `STREAK_FROM` to 1 while it runs, 0 otherwise.
    float progress = 0.0f;

protected:
    void draw_picture(engine::Renderer& renderer, const engine::Rect2& area) override;

private:
    void process(double delta) override;

    double streak_time_ = 0.0;
    double streak_duration_ = 0.0;
};

}  // namespace game
