#pragma once
// The shop's picture of the player's build and run: the triangle of ten rack slots (front first)
// and the reserve row of five, the four snack slots, the wallet, the hearts, the deck and
// difficulty and the score the next round requires. Its ball slots are inventory slots; slot i
// shows build entry i. It does not slide with the stations, so the build stays in view at the
// bars too.

#include "engine/render/node_2d.h"
#include "game/shop/shop_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class HpInfo;
class PassiveSlot;
class ShopBall;
class ShopManager;
class ShopSlot;
class Wallet;

class BuildBoard : public engine::Node2D {
public:
    explicit BuildBoard(ShopManager& shop);

    void draw(engine::Renderer& renderer) override;

    /// Makes the 15 ball slots and the snack slots; once.
    void setup();
    void apply_layout(const ShopLayout& layout);
    /// Refreshes the whole board for a visit before round `round`.
    void update_info(int round, int64_t money, int hp);
    void update_money(int64_t money);
    void update_hp(int hp, bool instant = false);

    const std::vector<ShopSlot*>& get_slots() const { return slots_; }
    std::vector<ShopBall*> get_balls() const;

    /// The four snack slots; shown only with the tapas bar.
    const std::vector<PassiveSlot*>& get_passive_slots() const { return passive_slots_; }
    /// The balls and snacks of the slots live here.
    engine::Node2D& get_items() const { return *items_; }
    const Wallet& get_wallet() const { return *wallet_; }
    const HpInfo& get_hearts() const { return *hearts_; }

private:
    void process(double delta) override;

    ShopManager& shop_;
    ShopLayout layout_;
    std::vector<ShopSlot*> slots_;
    std::vector<PassiveSlot*> passive_slots_;
    /// The hints' targets: "center_slot", "between_slots", "passives-center".
    std::vector<engine::Node2D*> markers_;
    engine::Node2D* items_ = nullptr;
    Wallet* wallet_ = nullptr;
    HpInfo* hearts_ = nullptr;
    /// The next round's requirement; hidden in a daily or creative run.
    std::string round_info_;
    bool round_info_visible_ = true;
    bool passives_visible_ = true;
};

}  // namespace game
