#pragma once
// What the event system asks of everything that stands for an item in a run: a ball on the
// table, a cube or a snack in its holder, and, in the shop, an inventory ball or snack.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/data/ball_item.h"
#include "game/table/upgrade_def.h"

namespace game {

class EventListener {
public:
    virtual ~EventListener() = default;

    /// The object behind the listener, for handles: a listener that is gone is never called.
    virtual engine::Object& listener_object() = 0;
    virtual BallItem* get_item() = 0;
    virtual engine::Vec2 listener_position() const = 0;

    /// A burning table ball runs every ability twice.
    virtual bool is_on_fire() const { return false; }
    /// False once a table ball is pocketed or broken; always true for cubes and snacks.
    virtual bool will_be_alive() const { return true; }
    virtual void flash() {}
    /// The listener's own score changes by `amount`: a table ball's for the round, a shop ball's
    /// stored score. Cubes and snacks have no score and ignore it.
    virtual void upgrade(int64_t /*amount*/, const UpgradeDef& /*how*/ = {}) {}
    /// One side takes another definition: a table ball's for the round unless `permanent`, a
    /// shop ball's stored item always. Cubes and snacks never change what they are.
    virtual void set_data(BallResourcePtr /*definition*/, bool /*permanent*/, int /*side*/) {}
    /// The cue ball is a ball but never runs abilities.
    virtual bool is_cue_ball() const { return false; }
    /// Inventory balls and snacks of the shop, unregistered when the shop closes.
    virtual bool is_shop_listener() const { return false; }
};

}  // namespace game
