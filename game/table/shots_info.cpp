/*
 * Keeps the row of pips in step with the number of shots used and the round's total. Pips are
 * spent from the front, so the last shot left is on the back pip. `_layout` works out the scale
 * and the centred start from the pip count, `place_pips` turns them into positions, and the frame
 * step eases the row toward that start. A change in the number of pips needs `_layout` before
 * `place_pips`.
 */
#include "game/table/shots_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/rules/round_rules.h"
#include "game/table/shot_pip.h"
#include "game/table/table_driver.h"
#include "game/ui/tutorial_manager.h"

namespace game {

ShotsInfo::ShotsInfo(TableDriver* driver)
    : engine::Node("ShotsInfo"),
      length(PIP_SIZE * ROW_SCALE * rules::MAX_SHOTS_POSSIBLE),
      driver_(driver) {}

void ShotsInfo::place(engine::Vec2 center, engine::Vec2 row_axis, float room) {
    position = center;
    axis = row_axis;
    length = room;
    _layout();
    place_pips();
}

float ShotsInfo::pip_radius(const ShotPip& pip) const {
    // A pip at scale 0.4 in a full-size row gives 22 * 0.4 * 1.8 = 15.84.
    return PIP_RADIUS * pip.scale * row_scale;
}

void ShotsInfo::process(double delta) {
    holder_x =
        engine::lerpf(holder_x, holder_target_x, static_cast<float>(std::min(24.0 * delta, 1.0)));
    place_pips();
}

void ShotsInfo::place_pips() {
    for (size_t i = 0; i < shot_pips.size(); ++i)
        shot_pips[i]->position =
            position + axis * ((holder_x + PIP_SIZE * static_cast<float>(i)) * row_scale);
}

void ShotsInfo::reset(int level_num, int shots_modifier) {
    // Summed in 64 bits so that an extreme modifier cannot overflow before the clamp, which leaves
    // at least one shot.
    int64_t wanted = int64_t{rules::get_shots_for_level(level_num)} + shots_modifier;
    shots_max = static_cast<int>(std::clamp<int64_t>(wanted, 1, rules::MAX_STARTING_SHOTS));
    if (shots_max != wanted)
        engine::Log::warn("A shots modifier of %d gives round %d %d shots; it starts with %d",
                          shots_modifier, level_num + 1, wanted, shots_max);
    shots_used = 0;
    for (ShotPip* pip : shot_pips) remove_child(*pip);
    shot_pips.clear();
    for (int i = 0; i < shots_max; ++i) add_pip();
    _layout();
    // A new row starts centred instead of sliding over from the old row's start.
    holder_x = holder_target_x;
    place_pips();
}

void ShotsInfo::add_pip() {
    shot_pips.push_back(&add_child<ShotPip>(driver_));
}

void ShotsInfo::_layout() {
    // Counting an empty row as one pip keeps the division below from dividing by 0.
    const float count = static_cast<float>(std::max<size_t>(shot_pips.size(), 1));
    // Three pips start at -0.5 * 20 * 2 = -20 and so lie at -20, 0 and 20 around the centre.
    holder_target_x = -0.5f * PIP_SIZE * (count - 1.0f);
    // Each pip takes one `PIP_SIZE` step of the room.
    row_scale = std::min(ROW_SCALE, length / (PIP_SIZE * count));
}

void ShotsInfo::spend_shot(bool ignore_last) {
    if (!has_shots()) return;
    shot_pips[static_cast<size_t>(shots_used)]->spend();
    ++shots_used;
    if (!ignore_last) update_last_shot();
}

void ShotsInfo::heal_shot() {
    if (shots_used == 0) return;
    --shots_used;
    shot_pips[static_cast<size_t>(shots_used)]->unspend();
    update_last_shot();
}

void ShotsInfo::gain_shot() {
    if (shots_max >= rules::MAX_SHOTS_POSSIBLE) return;
    ++shots_max;
    add_pip();
    for (size_t i = 0; i < shot_pips.size(); ++i) {
        ShotPip* pip = shot_pips[i];
        // The mark belongs on the back pip, which is now the new one.
        if (pip->is_last_shot) pip->set_last_shot(false);
        if (static_cast<int>(i) < shots_used)
            pip->spend();
        else
            pip->unspend();
    }
    // This moves the target start but not `holder_x`, so the row slides to its new centre.
    _layout();
    place_pips();
    update_last_shot();
}

void ShotsInfo::deplete() {
    while (has_shots()) spend_shot(true);
}

void ShotsInfo::update_last_shot() {
    if (shot_pips.empty()) return;
    ShotPip* last = shot_pips.back();
    // With 3 shots in all this holds once 2 are used; using the third takes the mark off again.
    bool one_left = shots_used == shots_max - 1;
    if (!one_left) {
        if (last->is_last_shot) last->set_last_shot(false);
        return;
    }
    last->set_last_shot(true);
    if (driver_ && driver_->hints_last_shot()) (void)last_shot_hint();
}

engine::Task<> ShotsInfo::last_shot_hint() {
    co_await engine::wait(LAST_SHOT_HINT_DELAY);
    // The row may have been rebuilt during the wait, so the pip is looked up only now.
    if (!shot_pips.empty())
        TutorialManager::get().check_specific("last-shot", shot_pips.back()->position);
}

}  // namespace game
