#pragma once
// The shop's tapas bar, the station right of the counter. While the player holds snack tickets
// it offers three snacks on its offer slots; one is dragged onto a free snack slot of the board
// for a ticket, or straight onto a sell zone to turn the ticket into the snack's price. After
// each snack taken the other offers go and, while tickets remain, three new ones are drawn from
// a stream reseeded by the run seed, the round and the tickets used, so a run's offers repeat
// for its seed. The skeleton keeps the bar.

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/ui/control.h"
#include "game/data/ball_item.h"

#include <array>
#include <vector>

namespace game {

class CustomButton;
class GameManager;
class Npc;
class PassiveSlot;
class SellZone;
class ShopManager;
class ShopPassive;
struct RunState;
struct ShopLayout;

class TapasBar : public engine::Node2D {
public:
    static constexpr int OFFER_COUNT = 3;
    /// While an offer is held, the others draw back this far up.
    static constexpr float RETRACT = 20.0f;
    static constexpr float RETRACT_EASE = 0.2f;

    TapasBar(ShopManager& shop, GameManager& game);

    void draw(engine::Renderer& renderer) override;
    /// Its parts where the layout puts the station, right of the counter.
    void apply_layout(const ShopLayout& layout);
    /// Listens to the shop's snacks being taken, held and let go; once, as the shop starts.
    void setup();

    /// At every shop opening: the offers of before go, new ones come while a ticket is held.
    void update_passives();
    /// The offers waiting to be restored, else three drawn; reseeded unless `override_seed`.
    void restock_passives(bool override_seed = false);
    /// Per offer slot, the offered snack or null (saved with the run).
    std::vector<BallItemPtr> get_shop_passive_items() const;
    /// The bar's part of the run file (the tickets spent, copies of the offers), and back: a
    /// continued run's offers wait for the next restock.
    void write_into(RunState& state) const;
    void restore_from(const RunState& state);
    /// A creative run takes its snacks from the picker: no offers.
    void setup_creative();
    void disable_tapas_bar();
    /// The bar's own sell zone is under the pointer.
    bool is_hovering_sell_area() const;
    void set_count(int value) { shown_count_ = value; }
    /// A snack ticket was spent on one of the offers.
    void note_ticket_used() { ++snack_tickets_used_; }

    /// The bot's move, which the player makes by dragging: an offer onto an empty snack slot of
    /// the board for one ticket; false (nothing spent) when there is no such offer, the slot is
    /// taken or no ticket is held.
    bool buy_passive(int offer, int passive_slot);
    /// The first empty snack slot, -1 when all are full.
    int first_free_passive_slot() const;
    bool has_offers() const;
    /// Per offer slot, the offered snack or null.
    std::array<BallItemPtr, OFFER_COUNT> get_offers() const;
    PassiveSlot& get_offer_slot(int i) const { return *offer_slots_[static_cast<size_t>(i)]; }
    SellZone& get_sell_zone() const { return *sell_zone_; }
    CustomButton& get_move_button() const { return *move_button_; }
    /// In a creative run, where no offers stand: the creative picker on the snacks.
    CustomButton& get_creative_button() const { return *creative_button_; }
    int get_snack_tickets_used() const { return snack_tickets_used_; }
    /// What the keys and a pad stop at in the bar: its offers, its sell zone, the creative
    /// picker's button and the way back to the counter.
    std::vector<engine::Control*> focus_places() const;
    /// Where the focus goes as the player comes to the bar: the first offer standing, else the
    /// creative picker's button in a creative run, else the way back.
    engine::Control& default_focus() const;

    /// The player left the bar for the counter.
    engine::Signal<> leave;

private:
    void process(double delta) override;

    void draw_offers(bool override_seed);
    void free_offers();
    void _on_passive_bought(ShopPassive& taken);
    void _on_passive_grabbed(ShopPassive& held);
    void _on_passive_dropped();

    ShopManager& shop_;
    GameManager& game_;
    std::array<PassiveSlot*, OFFER_COUNT> offer_slots_{};
    engine::Node2D* items_ = nullptr;
    SellZone* sell_zone_ = nullptr;
    CustomButton* move_button_ = nullptr;
    CustomButton* creative_button_ = nullptr;
    Npc* skeleton_ = nullptr;
    /// The offers of a continued run, used by the next restock instead of a draw.
    std::vector<BallItemPtr> passives_to_load_;
    /// Snack tickets spent in the run so far: part of the restock's seed.
    int snack_tickets_used_ = 0;
    bool creative_ = false;
    bool disabled_ = false;
    int shown_count_ = 0;
    /// The offer held while the others draw back; null while none is.
    engine::Handle<ShopPassive> held_offer_;
};

}  // namespace game
