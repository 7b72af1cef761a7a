#pragma once
// The economic state of the run in progress: money, hearts, the build of 15 ball slots, the four
// snack slots, the cubes gained and the snack and cocktail tickets. One lives in each game scene,
// owned by the driver. Its items are shared: the shop shows and changes the very records of the
// build, and the table's balls are spawned from them.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/data/ball_item.h"
#include "game/data/run_state.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class HpInfo;

class PlayerInfo : public engine::Node {
public:
    static constexpr int MAX_PASSIVES = 4;
    static constexpr int BUILD_SIZE = 15;
    /// Build slots from this one on are the reserve row.
    static constexpr int RESERVE_START = 10;
    /// Healing stops here, whatever the difficulty's starting hearts.
    static constexpr int MAX_HEALED_HP = 3;
    static constexpr double MONEY_SOUND_COOLDOWN = 0.1;
    static constexpr double MONEY_COMBO_TIME = 0.6;
    static constexpr double MONEY_PITCH_STEP = 0.05;
    static constexpr double SALE_NUMBER_SCALE = 2.0;

    PlayerInfo();

    /// A new run from the chosen deck and difficulty.
    void initial_setup();
    /// A continued run from its saved state; also sets the seeded and creative flags and the
    /// seed text (which derives the seed again).
    void restore_from(const RunState& state);
    /// The player's part of the run file: copies of the items, so later play cannot change it.
    void write_into(RunState& state) const;

    void set_build(int index, BallItemPtr item);
    /// The first empty slot (reserve last) takes the item; -1 and nothing kept when all are full.
    int add_to_build(BallItemPtr item);
    std::vector<BallItemPtr> get_reserve() const;
    void add_cube(BallItemPtr item);
    /// A held snack carries the id on either side.
    bool has_passive(const std::string& id) const;

    /// Takes the price when the money covers it; a negative price is refused.
    bool try_buy(int64_t price);
    /// The money as it is told (a console line), without a coin sound or a gain counted.
    void set_money(int64_t amount);
    /// A sale at `price`: the money comes with the sale's coin sound and floats up at `at`.
    bool try_sell(int64_t price, engine::Vec2 at);
    /// Adds money with its coin sound: rising in pitch within a combo when `uppitch`, else the
    /// sound of the source ("none" is silent).
    void gain_money(int64_t amount, bool uppitch = false, const std::string& source = "");
    /// Takes a heart; true when none is left.
    bool lose_hp();
    /// One heart more, while below three.
    void gain_hp();
    void set_snack_tickets(int count);
    void set_cocktail_tickets(int count);
    /// Where the next heart to break stands; the origin until the table's hearts row is set.
    engine::Vec2 get_lose_hp_position() const;

    /// The coin sound a plain (not rising) gain plays for a source; "" for none.
    static std::string coin_sound_for_source(const std::string& source);

    std::array<BallItemPtr, BUILD_SIZE> start_build{};
    std::array<BallItemPtr, BUILD_SIZE> build{};
    /// A continued run's build entries past the last slot: never racked nor shown, but written
    /// back with the run so that no save loses them.
    std::vector<BallItemPtr> unracked_build;
    std::array<BallItemPtr, MAX_PASSIVES> passives{};
    std::vector<BallItemPtr> cubes;
    int64_t money = 0;
    int snack_tickets = 0;
    int cocktail_tickets = 0;
    int hp = 3;
    double money_sound_cd = 0.0;
    double money_combo_time = MONEY_COMBO_TIME;
    double money_pitch = 1.0;

    /// Every gain, for the run's money earned.
    engine::Signal<int64_t> money_gained;
    /// The new amount after every gain, purchase or setting: the money displays follow it.
    engine::Signal<int64_t> money_changed;
    /// A sale's money at the place the sold item stood.
    engine::Signal<int64_t, engine::Vec2> sold;
    /// The new heart count after a loss or a gain.
    engine::Signal<int> hp_changed;
    /// After a snack or cocktail ticket is granted or spent: the voucher counts follow it.
    engine::Signal<> tickets_changed;
    /// After a cube joined the player's cubes: the shop's cubes button follows it.
    engine::Signal<> cubes_changed;
    /// The hearts display that answers `get_lose_hp_position`; set when the table is built.
    engine::Handle<HpInfo> hp_display;

private:
    void process(double delta) override;
};

}  // namespace game
