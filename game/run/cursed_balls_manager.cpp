/*
 * Keeps the on-screen displays of the run's cubes and passive items in two containers. setup
 * rebuilds them from the player's lists, and _add puts each display in its container, in
 * all_passive_balls_ and in the event manager; these three must stay in step. The layout follows
 * the shape of the viewport.
 */
#include "game/run/cursed_balls_manager.h"

#include "engine/core/scene_tree.h"
#include "game/events/event_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/table/passive_cube.h"
#include "game/table/passive_item.h"
#include "game/ui/adaptive_list_container.h"

namespace game {

using engine::Vec2;

namespace {

AdaptiveListContainer& make_container(engine::Node2D& holder, const char* name, Vec2 vertical,
                                      Vec2 horizontal, int per_line) {
    auto& container =
        holder.add_child<AdaptiveListContainer>(CursedBallsManager::SPACING, std::string(name));
    container.vertical_pivot = vertical;
    container.horizontal_pivot = horizontal;
    container.items_per_row_v = per_line;
    container.items_per_row_h = per_line;
    return container;
}

}  // namespace

CursedBallsManager::CursedBallsManager(PlayerInfo& player_info, EventManager& events,
                                       const TableDriver& driver)
    : engine::Node2D("CursedBallsManager"),
      cube_container(
          make_container(*this, "Cubes", CUBES_VERTICAL, CUBES_HORIZONTAL, CUBES_PER_LINE)),
      passive_container(
          make_container(*this, "Snacks", SNACKS_VERTICAL, SNACKS_HORIZONTAL, SNACKS_PER_LINE)),
      player_info_(player_info),
      events_(events),
      driver_(driver) {}

void CursedBallsManager::enter_tree() {
    // The tree is reachable only once the node has entered it, so the signal is connected here and
    // not in the constructor. The direct call sets the first layout without waiting for a resize.
    tree()->viewport_size_changed.connect(this, [this](Vec2) { update_positioning(); });
    update_positioning();
}

void CursedBallsManager::setup() {
    for (const auto& display : all_passive_balls_) {
        if (PassiveDisplay* old = display.get()) {
            // queue_free deletes later, so the old display is unregistered first; otherwise it
            // could still receive events beside its replacement.
            events_.unregister_ball(*old);
            old->queue_free();
        }
    }
    all_passive_balls_.clear();
    cube_container.clear();
    passive_container.clear();
    AchievementManager& achievements = AchievementManager::get();
    for (const BallItemPtr& cube : player_info_.cubes) {
        if (!cube) continue;
        _add(cube_container, std::make_unique<PassiveCube>(cube, &driver_));
        achievements.mark_ball_as_seen(*cube);
    }
    for (const BallItemPtr& snack : player_info_.passives) {
        if (!snack) continue;
        add_passive_this_round(snack);
        achievements.mark_ball_as_seen(*snack);
    }
    update_positioning();
}

// Adds only a display and leaves the player's list alone, so an item that is not in that list
// disappears at the next setup.
void CursedBallsManager::add_passive_this_round(const BallItemPtr& passive) {
    auto made = std::make_unique<PassiveItem>(passive, player_info_.passives.front(), &driver_);
    made->reset_count();
    _add(passive_container, std::move(made));
}

std::vector<PassiveDisplay*> CursedBallsManager::get_cursed_balls() const {
    std::vector<PassiveDisplay*> out;
    for (const auto& display : all_passive_balls_)
        if (PassiveDisplay* d = display.get()) out.push_back(d);
    return out;
}

PassiveDisplay* CursedBallsManager::get_first_cube() const {
    return dynamic_cast<PassiveDisplay*>(cube_container.get_first_item());
}

void CursedBallsManager::update_positioning() {
    const engine::SceneTree* on = tree();
    // Outside a tree the size is zero, which counts as landscape, as does a square viewport.
    const Vec2 size = on ? on->viewport_size() : Vec2{};
    const bool portrait = size.y > size.x;
    cube_container.align_items(!portrait);
    passive_container.align_items(!portrait);
}

void CursedBallsManager::_add(AdaptiveListContainer& container,
                              std::unique_ptr<PassiveDisplay> display) {
    // Ownership moves into the container, so the code goes on with the reference it returns. The
    // cast holds because the item handed over is a PassiveDisplay.
    PassiveDisplay& placed = static_cast<PassiveDisplay&>(container.add_item(std::move(display)));
    all_passive_balls_.emplace_back(&placed);
    events_.register_ball(placed);
}

}  // namespace game
