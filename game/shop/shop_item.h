#pragma once
// What every draggable object of the shop shares: it sits in a slot, grows while the pointer is
// on it (selected) or while it is held, is grabbed by a press while selected, follows the pointer
// while held once the pointer leaves its slot, and on the release lets the subclass decide what
// the drop does. It eases toward its target position and scale every frame, whatever the frame
// rate.

#include "engine/core/math.h"
#include "engine/render/node_2d.h"

#include <cstdint>

namespace game {

class ShopManager;

class ShopItem : public engine::Node2D {
public:
    static constexpr float REST_SCALE = 1.8f;
    static constexpr float HELD_SCALE = 2.3f;
    static constexpr float HOVER_RADIUS = 30.0f;
    /// Held farther than this from its slot, the item follows the pointer.
    static constexpr float FOLLOW_DISTANCE = 30.0f;
    static constexpr int REST_LAYER = 10;
    static constexpr int HELD_LAYER = 200;
    /// The share of the way an item eases per sixtieth of a second.
    static constexpr float EASE = 0.4f;

    ShopItem(ShopManager& shop, std::string name);

    /// The slot it rests in, whatever its kind; null while it has none.
    virtual const engine::Node2D* slot_node() const = 0;
    /// What it sells for.
    virtual int64_t get_price() const = 0;
    /// Where the item rests in its parent's space: its slot's place plus `offset`.
    engine::Vec2 rest_position() const;
    bool hovered() const { return hovered_; }
    /// Lets go of the pointer and takes its rest scale at once: the shop closes, and its items
    /// stand still until the next visit, as the frames in between would have left them.
    void come_to_rest();

    float tscale = REST_SCALE;
    engine::Vec2 tpos;
    bool interactable = true;
    engine::Vec2 offset;

protected:
    /// Whether the pointer is on the item.
    virtual bool hover_test(bool touch_press);
    /// What a release does; nothing in the base.
    virtual void try_drop() {}
    /// Selection follows the pointer; nothing in the base.
    virtual void select_logic(bool /*hover*/) {}
    /// Hover, selection, grab and drop: every item's frame.
    void follow_pointer();
    /// Eases its scale toward `tscale` and, when `move`, its position toward `tpos`.
    void ease(double delta, bool move);

    ShopManager& shop;

private:
    void process(double /*delta*/) override { follow_pointer(); }

    void _follow();
    bool hovered_ = false;
    float body_scale_ = 0.0f;
};

}  // namespace game
