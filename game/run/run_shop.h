#pragma once
// What the run asks of the shop it visits between rounds: the round driver opens and closes the
// visit, its parts read the sets on offer, show money and hearts on the shop's board and add
// items to the build while the shop is open. The shop implements it; the game scene, which builds
// both, hands the shop to the run.

#include "engine/core/math.h"
#include "game/data/ball_item.h"
#include "game/data/run_state.h"

#include <string>
#include <vector>

namespace game {

class EventListener;

class RunShop {
public:
    /// The shop draws over the table's side displays while the camera glides between them.
    static constexpr int SHOP_LAYER = 50;

    /// Opens the visit before playing `level`; after a won round the round's tickets come.
    virtual void open_shop(int level, bool from_win) = 0;
    virtual void close_shop() = 0;
    virtual engine::Vec2 get_camera_target() const = 0;
    /// Into the first free slot of the build (triangle first, reserve last), or the snack slots;
    /// nothing kept when none is free. Whether a slot took the item.
    virtual bool obtain_ball_to_inventory(BallItemPtr item) = 0;
    virtual bool obtain_passive_to_inventory(BallItemPtr item) = 0;
    /// The sets whose balls the shop and the run's draws offer.
    virtual const std::vector<std::string>& get_sets_offered() const = 0;
    /// The build board's balls in slot order, empty slots skipped.
    virtual std::vector<EventListener*> get_board_listeners() const = 0;
    /// A shop ball twirls to show it changed; false for anything else.
    virtual bool twirl(EventListener& listener) = 0;
    /// The shop's part of a continued run.
    virtual void restore_from(const RunState& state) = 0;
    /// The whole run as the shop's save points write it, for the run's summary.
    virtual RunState get_run_state() const = 0;
    /// A save point of the visit: the whole run is written as it stands.
    virtual void save_run_state() = 0;

protected:
    ~RunShop() = default;
};

}  // namespace game
