#pragma once
// What a cube or a snack is on the table: an item held beside the cloth that listens to the
// round's events like a ball does but never moves, scores or leaves before the round ends.

#include "engine/render/node_2d.h"
#include "game/data/ball_item.h"
#include "game/services/hover_state.h"
#include "game/table/event_listener.h"

#include <string>
#include <utility>

namespace game {

class TableDriver;

class PassiveDisplay : public engine::Node2D, public EventListener {
public:
    /// `driver` gives the pointer for the hover test in the world; null for a picture on a
    /// screen (the gallery), which tests the pointer on the screen.
    PassiveDisplay(std::string name, BallItemPtr item, const TableDriver* driver);

    static constexpr float HOVER_RADIUS = 30.0f;

    const BallItemPtr& item() const { return item_; }
    /// Beside the table it tells the hover card when the pointer is on it; a picture inside a
    /// screen of its own (the cubes popup) leaves that to its cell.
    bool has_hover = true;

    engine::Object& listener_object() override { return *this; }
    BallItem* get_item() override { return item_.get(); }
    engine::Vec2 listener_position() const override { return get_global_position(); }

protected:
    void set_item(BallItemPtr item) { item_ = std::move(item); }
    /// How the hover card shows it.
    virtual InfoKind hover_kind() const = 0;
    /// What the hover card explains: the item, or a gallery picture's locked placeholder.
    virtual BallItemPtr hover_item() const { return item_; }
    /// Shows the item's card while the pointer is near: every display's frame.
    void update_hover();

private:
    void process(double /*delta*/) override { update_hover(); }
    bool pointed_at() const;

    BallItemPtr item_;
    const TableDriver* driver_;
};

}  // namespace game
