#pragma once
// The row of shot pips on the table that counts the shots left in the round: one pip per shot,
// spent ones dark, the last shot left marked on the last pip. The round driver resets it at
// each round start, spends a shot per shot and asks it how many are left. The table places the
// row for its window; a row with more pips than its place holds at full size shrinks to fit.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/task.h"

#include <vector>

namespace game {

class ShotPip;
class TableDriver;

class ShotsInfo : public engine::Node {
public:
    static constexpr float PIP_SIZE = 20.0f;
    /// A pip's radius at scale 1, in the row's own units.
    static constexpr float PIP_RADIUS = 22.0f;
    /// The row's full scale on the table: its pips are laid out `PIP_SIZE` apart in the row's
    /// own units.
    static constexpr float ROW_SCALE = 1.8f;
    static constexpr double LAST_SHOT_HINT_DELAY = 0.1;

    /// `driver` is the run's round driver, or null for a row without a run.
    explicit ShotsInfo(TableDriver* driver);

    /// Lays the row through `center` along `axis` (from the first pip to the last), within
    /// `length` world units.
    void place(engine::Vec2 center, engine::Vec2 axis, float length);
    /// A pip's drawn radius in world units.
    float pip_radius(const ShotPip& pip) const;
    /// A fresh row for a round of that level with the difficulty's and the cue's modifier.
    void reset(int level_num, int shots_modifier);
    /// Spends one shot when any is left; `ignore_last` leaves the last-shot mark alone (shots
    /// turned into money at the round's end).
    void spend_shot(bool ignore_last = false);
    /// Gives one spent shot back.
    void heal_shot();
    /// Adds one pip, up to the most shots a round may have.
    void gain_shot();
    /// Spends every shot left, never marking the last one.
    void deplete();
    bool has_shots() const { return shots_used < shots_max; }
    int get_count() const { return shots_max - shots_used; }
    int get_count_spent() const { return shots_used; }

    std::vector<ShotPip*> shot_pips;
    int shots_used = 0;
    int shots_max = 0;
    /// Where the pips holder is easing to, and where it is, along the row from `position`.
    float holder_target_x = 0.0f;
    float holder_x = 0.0f;
    /// The row's centre, direction and room, and the scale its pips fit that room at.
    engine::Vec2 position;
    engine::Vec2 axis{1.0f, 0.0f};
    float length;
    float row_scale = ROW_SCALE;

private:
    void process(double delta) override;

    void add_pip();
    void _layout();
    void place_pips();
    void update_last_shot();
    engine::Task<> last_shot_hint();

    TableDriver* driver_;
};

}  // namespace game
