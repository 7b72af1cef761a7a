#pragma once
// The summary of a run, filled from any run state: the deck and difficulty, the rounds map,
// the round's target (or, for a daily, its score and medal), the money, the hearts, the
// tickets, the build and the snacks in their slots, the seed of a seeded run and the cue. The
// continue popup and the end-of-run popup each show one.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "game/data/run_state.h"

namespace game {

class DisplayItemBallComplex;
class HpInfo;
class PassiveItem;
class RoundsMap;

class ContinueRunInfo : public engine::Control {
public:
    static constexpr int BUILD_SLOTS = static_cast<int>(RunState::MAX_BUILD_ENTRIES);
    static constexpr int PASSIVE_SLOTS = static_cast<int>(RunState::MAX_PASSIVE_ENTRIES);
    static constexpr int BUILD_COLUMNS = 8;
    static constexpr float SLOT_STEP = 58.0f;
    static constexpr float DISC_RADIUS = 21.0f;
    /// Without the snacks' row.
    static constexpr engine::Vec2 SIZE{520.0f, 392.0f};

    ContinueRunInfo();

    void set_info(const RunState& state);
    /// The daily form with no score yet.
    void reset_daily();
    void update_daily_score(int64_t value);
    void update_medal(int medal_index);
    void set_daily(int64_t score, int medal_index);

    void draw_control(engine::Renderer& renderer) override;

    RunState state;
    bool target_visible = true;
    bool daily_visible = false;
    std::string required_text;
    std::string daily_score_text = "---";
    int medal = 0;
    bool wallet_visible = true;
    bool cocktail_visible = false;
    bool snack_visible = false;
    bool passives_visible = false;
    bool seed_visible = false;
    bool cue_visible = false;
    RoundsMap* rounds_map = nullptr;
    HpInfo* hearts = nullptr;
    /// The build's balls and the snacks by slot, a display for each filled one (null for an
    /// empty one), without cards.
    std::vector<DisplayItemBallComplex*> ball_displays;
    std::vector<PassiveItem*> passive_displays;

protected:
    void size_changed() override;

private:
    void draw_slots(engine::Renderer& renderer);
    /// Where build slot `i` and snack slot `i` stand.
    engine::Vec2 build_slot(int i) const;
    engine::Vec2 passive_slot(int i) const;
    void make_displays();
    void place_displays();
};

}  // namespace game
