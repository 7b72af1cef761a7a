#pragma once
// A ball the player can see in the shop: an offer on the counter, a ball of the build on the
// board, or a ball at the cocktail bar. It shows its item (the very record of the build entry or
// the offer), spins gently and twirls once after a change, and decides what a release does: buy,
// sell, move, swap or merge. In an inventory slot it listens to the shop's events like a table
// ball listens to the round's, and answers the operations abilities call on a ball, so abilities
// act on the build in the shop.

#include "game/data/ball_item.h"
#include "game/shop/shop_item.h"
#include "game/table/event_listener.h"
#include "game/table/upgrade_def.h"

#include <string>

namespace game {

class BallSphere;
class ShopSlot;

class ShopBall : public ShopItem, public EventListener {
public:
    static constexpr int MAX_LEVEL = 5;
    /// How fast `twirl` runs out, per second.
    static constexpr float TWIRL_DECAY = 1.5f;
    static constexpr const char* UPGRADE_BALL = "UPGRADE-BALL";
    static constexpr const char* CREATIVE_UPGRADE_BALL = "CREATIVE-UPGRADE-BALL";

    ShopBall(ShopManager& shop, BallItemPtr item);

    void draw(engine::Renderer& renderer) override;

    // --- the item --------------------------------------------------------------------------------
    void set_item(BallItemPtr item);
    void set_data(BallResourcePtr definition, bool permanent = true, int side = 0) override;
    /// Leaves its slot (and the event lists) and takes the new one; null only leaves.
    void set_slot(ShopSlot* new_slot);
    ShopSlot* get_slot() const;
    const engine::Node2D* slot_node() const override;
    BallItem* get_item() override { return ball_item.get(); }
    const BallItemPtr& item_ptr() const { return ball_item; }
    int64_t get_price() const override { return ball_item->get_sell_price(); }
    int64_t get_score() const { return ball_item->get_score(); }
    /// A buff, always for good in the shop: the build's GAIA levels join it; a positive chained
    /// one raises "BUFF" on the ball.
    void upgrade(int64_t buff, const UpgradeDef& how = {}) override;
    void set_score(int64_t value);
    void reset_score();
    /// Raises "UPGRADE-BALL" with itself, then takes the new level (1 to 5).
    void increase_level(int amount);
    void set_level(int level);
    int get_id_level(const std::string& id) const;
    void number_ball_after_mix();
    /// Refreshes picture, spark and score; with the effect, the upgrade ring and a twirl too.
    void update_upgrade_status(bool do_effect = true);
    void do_twirl();
    bool is_creative_ball() const;

    // --- merging ---------------------------------------------------------------------------------
    /// Whether `dragged` may merge into this ball.
    bool can_combine(const ShopBall& dragged) const;
    /// Merges into `target` when it accepts and the price of this ball's slot is paid; this
    /// ball then leaves and is freed. False when nothing changed.
    bool try_upgrade(ShopBall& target);
    /// What a release over `target` (or over nothing) does; also the bot's way to trade.
    void drop_onto(ShopSlot* target, bool over_sell_area);

    // --- as a listener ---------------------------------------------------------------------------
    engine::Object& listener_object() override { return *this; }
    engine::Vec2 listener_position() const override { return get_global_position(); }
    bool is_shop_listener() const override { return true; }

    BallItemPtr ball_item;
    engine::Handle<ShopSlot> slot;
    bool should_lerp = true;
    float twirl = 0.0f;
    /// The merge arrows show: the selected ball would merge into this one.
    bool merge_hint = false;

protected:
    void try_drop() override;
    void select_logic(bool hover) override;

private:
    void process(double delta) override;

    void _do_upgrade(ShopBall& target);
    void do_creative_upgrade(ShopBall& target);
    /// Sold, merged or emptied away: out of its slot and the event lists, freed at frame end.
    void _break();
    void refresh_merge_hint();
    void _turn();

    BallSphere* sphere_ = nullptr;
};

}  // namespace game
