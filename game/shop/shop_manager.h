#pragma once
// The visit between rounds: it grants the round's tickets after a win, restores the saved run's
// part, saves the run, raises "ENTER-SHOP", clears the table while its opening runs, and its play
// button starts the next round. The player's build is its inventory.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/run/ball_item.h"
#include "game/saves/run_state.h"

#include <string>
#include <vector>

namespace game {

class CocktailBar;
class GameManager;
class TapasBar;

class ShopManager : public engine::Node {
public:
    static constexpr double OPENING_TIME = 0.5;
    /// Where the shop stands beside the table; the camera glides there.
    static constexpr engine::Vec2 SHOP_POSITION{1100.0f, 0.0f};

    explicit ShopManager(GameManager& game);

    void enter_tree() override;
    void process(double delta) override;

    /// Opens the visit before playing `level`; after a won round the round's tickets come.
    void open_shop(int level, bool from_win);
    void close_shop();
    engine::Vec2 get_camera_target() const { return SHOP_POSITION; }
    /// Into the first free slot of the build (or the snack slots); nothing when none is free.
    /// Whether a free slot took the item.
    bool obtain_ball_to_inventory(BallItemPtr item);
    bool obtain_passive_to_inventory(BallItemPtr item);
    /// A cocktail ticket and a snack ticket more.
    void debug_get_tickets();
    /// Shows the player's money on the inventory's wallet.
    void update_money();
    void update_hp(int amount) { shown_hp = amount; }
    /// The play button: every wisp delivers its cargo, then the next round starts.
    void press_play();

    bool has_extra_sets() const;

    std::vector<std::string> sets_offered;
    bool is_open = false;
    double opening_time_left = 0.0;
    int shown_hp = 0;
    int visits = 0;
    /// Seed offsets of the run's seeded rolls: each roll reseeds from the run seed plus its count.
    int total_gacha_rolls = 0;
    int total_astrolabe_rolls = 0;
    int total_scrap_rolls = 0;
    class Wallet* wallet = nullptr;
    CocktailBar& cocktail_bar;
    TapasBar& tapas_bar;

private:
    /// The bars at the opening, taking their part of a continued run first.
    void _open_bars(int level, const RunState* saved);

    GameManager& _game;
};

}  // namespace game
