#pragma once
// The shop's tapas bar: while the player holds snack tickets it offers three snacks, and one is
// taken into a free snack slot for a ticket. After each snack taken the other offers go and,
// while tickets remain, three new ones are drawn from a stream reseeded by the run seed, the
// round and the tickets used, so a run's offers repeat for its seed.
//
// The bar keeps the offers and the rules; its screen (TapasBarPopup) shows them.

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "game/data/ball_item.h"

#include <array>
#include <vector>

namespace game {

class GameManager;
class ShopManager;
struct RunState;

class TapasBar : public engine::Node {
public:
    static constexpr int OFFER_COUNT = 3;

    TapasBar(ShopManager& shop, GameManager& game);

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

    /// Takes an offer into an empty snack slot for one ticket; false (nothing spent) when there
    /// is no such offer, the slot is taken or no ticket is held.
    bool buy_passive(int offer, int passive_slot);
    /// The first empty snack slot, -1 when all are full.
    int first_free_passive_slot() const;
    bool has_offers() const;
    /// Per offer slot, the offered snack or null.
    const std::array<BallItemPtr, OFFER_COUNT>& get_offers() const { return offers_; }
    int get_snack_tickets_used() const { return snack_tickets_used_; }

    /// A snack was taken, into that slot; the ticket is already spent.
    engine::Signal<int> passive_bought;
    /// The player left the bar for the counter.
    engine::Signal<> leave;

private:
    void draw_offers(bool override_seed);

    ShopManager& shop_;
    GameManager& game_;
    std::array<BallItemPtr, OFFER_COUNT> offers_{};
    /// The offers of a continued run, used by the next restock instead of a draw.
    std::vector<BallItemPtr> passives_to_load_;
    /// Snack tickets spent in the run so far: part of the restock's seed.
    int snack_tickets_used_ = 0;
    bool creative_ = false;
    bool disabled_ = false;
};

}  // namespace game
