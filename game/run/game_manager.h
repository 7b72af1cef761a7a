#pragma once
// The driver of one run: the root of the game scene. It starts a new run or takes a saved one
// up, builds the table and plays rounds: it starts each round, decides when it is over, settles
// it, and sends the player to the shop between rounds. What a round keeps lives in the parts it
// owns: where the round stands (`round`), the run's counters (`counters`), the bodies on the
// table (`table_balls`), score, shots and money (`scoring`), and spawning with the table set-up
// (`spawner`).
//
// One exists per game scene; it registers itself in Global and is the table's driver for as
// long as it lives. The shop it visits is made by the game scene, which builds both, and the run
// asks it only what RunShop offers.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"
#include "game/data/ball_item.h"
#include "game/data/run_state.h"
#include "game/run/ability_spawns.h"
#include "game/run/ball_queries.h"
#include "game/run/buff_wisps.h"
#include "game/run/pocket_buffs.h"
#include "game/run/round_state.h"
#include "game/run/run_counters.h"
#include "game/run/run_shop.h"
#include "game/run/scoring.h"
#include "game/run/spawner.h"
#include "game/run/special_effects.h"
#include "game/run/table_balls.h"
#include "game/run/table_moves.h"
#include "game/run/table_pickups.h"
#include "game/run/transforms.h"
#include "game/services/wisp_registry.h"
#include "game/table/table_driver.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

class Camera;
class CursedBallsManager;
class EventManager;
class FloatingUI;
class PlayerInfo;
class ScoreDisplay;
class ShotsInfo;
class Table;

class GameManager : public engine::Node2D, public TableDriver, public WispRegistry::Gate {
public:
    static constexpr int MAX_ACTIVE_BALLS = TableBalls::MAX_ACTIVE_BALLS;
    static constexpr double LATER_ROUND_START_WAIT = 0.45;
    static constexpr double END_ROUND_BUTTON_MOTION_TIME = 10.0;
    static constexpr double CHAOS_STEP = 0.05;

    /// Makes the shop the run visits, as a child of the game at its place among the parts.
    using ShopMaker = std::function<RunShop&(GameManager& game)>;

    /// The game scene, which builds both, hands the shop in through `make_shop`.
    explicit GameManager(const ShopMaker& make_shop);
    ~GameManager() override;

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;

    // --- run start -----------------------------------------------------------------------------
    /// Takes the run state of Global up when there is one; true when it did.
    bool make_sure_run_loaded();
    /// The round driver's part of the run file (its counters, the seed and the run's choice),
    /// and back.
    void write_into(RunState& state) const;
    void restore_from(const RunState& state);

    // --- the scene's small services ------------------------------------------------------------
    void clear_wisps();
    /// A one-shot timer to await (`co_await timer->timeout`); with `respect_pause` it stands
    /// still while a popup is open.
    std::shared_ptr<engine::SceneTreeTimer> create_timer(double time, bool respect_pause = true);
    void _on_settings_button_pressed();

    // --- the round -----------------------------------------------------------------------------
    /// Starts the next round; its callers do not wait for it.
    engine::Task<> play_new_round();
    void check_round_end(double delta);
    void round_end_event();
    void delay_round_end(double amount);
    void force_round_end() override;
    void debug_round_end(bool win);
    /// A mixed ball of the two ids (upper-cased; the first on side 0) at `level` with its default
    /// score into the build. The error to show ("Unknown ball id: ID" for the first id that names
    /// no ball, or that the build is full), empty when the ball was added.
    std::string obtainmix(const std::string& id1, const std::string& id2, int level);
    void set_chaos() { round.is_chaos = true; }
    /// Once the round's settlement is done, no wisp joins.
    bool is_closed_to_wisps() const override { return round.round_end_done; }

    // --- settling, the shop and the end of the run ---------------------------------------------
    engine::Task<> round_end_stuff();
    void _on_round_end();
    void go_round_end();
    void daily_round_end();
    void win_game();
    void lose_game();
    void go_shop();
    void go_endless() { go_shop(); }
    /// Leaves the game scene for the title screen.
    void go_main_menu();
    /// Plays the same deck, difficulty and cue again on a new random seed.
    void go_play_again();
    void open_shop(bool is_win = false);
    void leave_shop();
    static int64_t get_round_win_reward();

    // --- what the table's objects ask ----------------------------------------------------------
    engine::Vec2 clamp_to_table(engine::Vec2 pos) const override;
    PocketedBallRow* get_graveyard() override;
    std::vector<Ball*> get_active_balls_include_untargetable() override;
    const PlayerBall* get_player_ball() const override;
    int count_id(const std::string& id) const override { return table_balls.count_id(id); }
    int count_gaia() const override { return table_balls.count_gaia(); }
    Pocket* get_closest_pocket(engine::Vec2 pos) override;
    engine::Vec2 get_dir_away_from_pockets(engine::Vec2 pos) override;
    std::optional<engine::Vec2> get_pointer_world_position() const override;
    bool has_shots() const override;
    bool can_shoot() const override;
    void shoot(engine::Vec2 impulse) override;
    bool is_valid_input_pos(engine::Vec2 pos) const override;
    bool hints_last_shot() const override { return counters.rounds_played >= 1; }
    void report_unalive(Ball& ball) override;
    void ball_broken(Ball& ball) override;
    void respawn_specific_ball(Ball& ball) override;
    void score_event(int64_t score, engine::Vec2 pos, Pocket* pocket, Ball* ball) override;
    void ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket, int64_t score) override;
    void spawn_ball_from_item_wisp(const BallItem& item, engine::Vec2 from) override;
    void remove_energy_ball(EnergyBall& ball) override;
    void select_ball(Ball& ball, BallItem& item) override;
    void unselect_ball(Ball& ball, BallItem& item) override;
    void ball_hit(Ball& ball, Ball& other) override;
    void ball_hit_wall(Ball& ball) override;
    void ball_buffed(Ball& ball, int64_t amount, bool moss) override;
    void ball_score_changed(Ball& ball, int64_t amount) override;
    void ball_upgraded(Ball& ball) override;
    void play_sound(const std::string& name, float pitch = 1.0f, float volume = 1.0f) override;
    void spawn_effect(const std::string& name, engine::Vec2 pos, float rotation = 0.0f,
                      Ball* attach_to = nullptr) override;

    // --- the scene -----------------------------------------------------------------------------
private:
    // Declared first: every body below is made in it.
    std::unique_ptr<engine::PhysicsWorld> world_;

public:
    engine::PhysicsWorld& world() { return *world_; }
    PlayerInfo& player_info;
    EventManager& events;
    /// Every ball body and the cue ball.
    engine::Node& balls_node;
    /// The run's cubes and snacks beside the table, listening to the round's events.
    CursedBallsManager& cursed_balls;
    RunShop& shop;
    Camera& camera;
    FloatingUI& floating_ui;

private:
    void process(double delta) override;

    // Made with the game so that everything can hold it; it joins the scene when it starts.
    std::unique_ptr<Table> unplaced_table_;

public:
    Table& table;
    ShotsInfo& shots_info;
    /// The touch-aiming band: y strictly between `safe_y` and `safe_y2`, over the table and just
    /// beyond its ends.
    float safe_y() const { return safe_y_; }
    float safe_y2() const { return safe_y2_; }

    /// The end-round button is offered (true) or withdrawn (false).
    engine::Signal<bool> end_round_button_changed;
    /// A round has been settled and recorded.
    engine::Signal<> round_recorded;

    // --- the parts -----------------------------------------------------------------------------
    RoundState round;
    RunCounters counters;
    TableBalls table_balls;
    BallQueries queries{table_balls};
    BuffWisps buffs{*this};
    Scoring scoring;
    Spawner spawner;
    /// What abilities do to the table: moving balls, pickups and holes, pockets, spawns and
    /// copies, transforms and new owned balls.
    TableMoves moves;
    TablePickups pickups;
    PocketBuffs pocket_buffs;
    AbilitySpawns spawns;
    Transforms transforms;
    /// The planets, the locks, the candles and the other composite abilities of single items.
    SpecialEffects specials;

private:
    void build_table();
    void start_new_run();
    void on_popup_button(int kind, const std::string& button);
    void end_round_button_rule();
    void do_chaos(double delta);
    void _show_end_round(bool show);
    void send_run_ended(bool won);
    /// Counts a running total on one floating money number, starting it when there is none.
    void show_running_total(engine::Handle<ScoreDisplay>& number, int64_t total,
                            engine::Vec2 location, bool vertical, const std::string& caption);
    engine::Task<> score_balls_left();
    engine::Task<> settle_win();
    engine::Task<> settle_loss();

    float safe_y_ = 0.0f;
    float safe_y2_ = 0.0f;
    /// The settlement's bonus number while its coins are counted.
    engine::Handle<ScoreDisplay> bonus_display_money_panel_;
};

}  // namespace game
