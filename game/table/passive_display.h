#pragma once
// What a cube or a snack is on the table: an item held beside the cloth that listens to the
// round's events like a ball does but never moves, scores or leaves before the round ends.

#include "engine/render/node_2d.h"
#include "game/events/event_listener.h"
#include "game/run/ball_item.h"

#include <string>
#include <utility>

namespace game {

class PassiveDisplay : public engine::Node2D, public EventListener {
public:
    PassiveDisplay(std::string name, BallItemPtr item);

    const BallItemPtr& item() const { return _item; }

    engine::Object& listener_object() override { return *this; }
    BallItem* get_item() override { return _item.get(); }
    engine::Vec2 listener_position() const override { return get_global_position(); }

protected:
    void set_item(BallItemPtr item) { _item = std::move(item); }

private:
    BallItemPtr _item;
};

}  // namespace game
