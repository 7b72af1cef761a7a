#pragma once
// The driver of one run: the root of the game scene. It starts a new run or takes a saved one
// up, builds the table, racks the build and plays rounds: it keeps the round's score, shots and
// money, raises the round's events, decides when a round is over, settles it, and sends the
// player to the shop between rounds. Every ball on the table is placed by it.
//
// One exists per game scene; it registers itself in Global and is the table's driver for as
// long as it lives.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/scene_tree.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/physics/physics_world.h"
#include "engine/render/node_2d.h"
#include "game/run/ball_item.h"
#include "game/saves/run_state.h"
#include "game/table/table_driver.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class Ball;
class Camera;
class EventManager;
class PlayerBall;
class PlayerInfo;
class ShopManager;
class ScoreDisplay;
class ShotsInfo;
class Table;
class FloatingUI;

class GameManager : public engine::Node2D, public TableDriver {
public:
    static constexpr int MAX_ACTIVE_BALLS = 30;
    /// No two balls start closer than this.
    static constexpr float FREE_POSITION_CLEARANCE = 40.0f;
    /// A crowded table gives up the search for a free spot after this many draws and takes the
    /// roomiest of them.
    static constexpr int FREE_POSITION_TRIES = 64;
    static constexpr double RACK_STEP_WAIT = 0.05;
    static constexpr double AFTER_RACK_WAIT = 0.1;
    static constexpr double LATER_ROUND_START_WAIT = 0.45;
    static constexpr double END_ROUND_BUTTON_MOTION_TIME = 10.0;
    static constexpr double CHAOS_STEP = 0.05;
    static constexpr double SCORE_COMBO_TIME = 2.0;
    static constexpr double MAX_SCORE_PITCH = 4.0;
    static constexpr int64_t SCORE_CAP_PAYOUT = 10;

    GameManager();
    ~GameManager() override;

    void enter_tree() override;
    void exit_tree() override;
    void ready() override;
    void process(double delta) override;

    // --- run start -------------------------------------------------------------------------------
    /// Takes the run state of Global up when there is one; true when it did.
    bool make_sure_run_loaded();
    /// The run as the save file keeps it.
    RunStatePtr get_run_state() const;

    // --- accessors -------------------------------------------------------------------------------
    /// Live active balls, targetable ones only, and active balls targetable or not.
    std::vector<Ball*> get_active_balls() const;
    std::vector<Ball*> get_active_balls_include_untargetable() override;
    bool is_daily() const;
    int get_target_round() const;
    bool is_last_round() const;
    int get_max_hp() const;
    int get_shots_modifier() const;
    engine::Vec2 clamp_to_table(engine::Vec2 pos) const override;
    PocketedBallRow* get_graveyard() override;
    bool is_valid_input_pos(engine::Vec2 pos) const override;
    void clear_wisps();
    /// A one-shot timer to await (`co_await timer->timeout`); with `respect_pause` it stands
    /// still while a popup is open.
    std::shared_ptr<engine::SceneTreeTimer> create_timer(double time, bool respect_pause = true);
    void select_ball(Ball& ball, BallItem& item) override;
    void unselect_ball(Ball& ball, BallItem& item) override;
    void _on_settings_button_pressed();

    // --- the round -------------------------------------------------------------------------------
    /// Starts the next round; its callers do not wait for it.
    engine::Task<> play_new_round();
    void check_round_end(double delta);
    void round_end_event();
    void delay_round_end(double amount);
    void force_round_end();
    void debug_round_end(bool win);
    void refresh_ball_lists();
    void report_unalive(Ball& ball) override;
    void ball_broken(Ball& ball) override;
    void set_chaos() { is_chaos = true; }

    // --- settling, the shop and the end of the run -----------------------------------------------
    engine::Task<> round_end_stuff();
    void _on_round_end();
    void go_round_end();
    void daily_round_end();
    void win_game();
    void lose_game();
    void go_shop();
    void go_endless() { go_shop(); }
    void open_shop(bool is_win = false);
    void leave_shop();
    void track_ball_seen(const BallItem& item);
    void track_ball_picked(const BallItem& item);
    static int64_t get_round_win_reward();

    // --- score, shots and money ------------------------------------------------------------------
    void add_score(int64_t amount, engine::Vec2 location, bool is_final = false,
                   bool display = true, Ball* source_ball = nullptr, bool chains = true,
                   bool ignore_round_end = false);
    bool remove_score(int64_t amount);
    void set_score(int64_t amount);
    bool game_broken();
    int64_t get_max_score() const;
    int64_t get_required_score() const;
    void display_score(int64_t amount, engine::Vec2 location);
    /// The number it shows, for the caller to count on with `redisplay`.
    ScoreDisplay& display_money(int64_t amount, engine::Vec2 location, double scale_mod = 1.0,
                                bool vertical = false, const std::string& extra_text = "");
    void gain_gold(engine::Vec2 pos, int64_t amount, bool vertical = false, double scale = 1.5,
                   bool uppitchable = false, const std::string& source = "");
    void shoot(engine::Vec2 impulse) override;
    bool can_shoot() const override;
    void score_event(int64_t score, engine::Vec2 pos, Pocket* pocket, Ball* ball) override;
    void ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket, int64_t score) override;
    bool has_shots() const override;
    int get_shots_left() const;
    void gain_shots(int amount);
    void lose_shots(int amount);
    void heal(int amount = 1);
    void update_hp(int amount);
    bool try_buy(int64_t price, bool unused = false);
    void set_player_build(int index, BallItemPtr item);

    // --- spawning and the table set-up ---------------------------------------------------------
    void clear_table();
    engine::Task<> setup_balls();
    void setup_cursed_balls();
    void cursed_ball_popup();
    void reroll_cubes();
    Ball* spawn_ball_from_item(BallItemPtr item, const std::string& spawn_effect_source = "",
                               std::optional<engine::Vec2> pos = std::nullopt,
                               int64_t override_score = -1, bool is_passive = false);
    Ball* spawn_ball_from_data(BallResourcePtr data, int level = 1,
                               const std::string& effect_source = "",
                               std::optional<engine::Vec2> pos = std::nullopt, int64_t score = -1);
    Ball* spawn_mixed_ball_from_data(BallResourcePtr data1, BallResourcePtr data2, int level = 1,
                                     std::optional<engine::Vec2> pos = std::nullopt,
                                     const std::string& spawn_effect_source = "");
    /// A spawn carried to `place`; placed on landing.
    void spawn_ball_from_data_wisp(BallResourcePtr data, engine::Vec2 place,
                                   engine::Vec2 effect_position, int level = 1, int64_t score = -1,
                                   const std::string& effect = "",
                                   const std::string& extra_effect = "",
                                   const std::string& effect_source = "");
    void spawn_ball_from_item_wisp(const BallItem& item, engine::Vec2 from) override;
    void spawn_ball(const std::string& id, int level, engine::Vec2 effect_position);
    void spawn_event(Ball& ball, bool ball_respawned, const std::string& spawn_effect_source = "");
    void respawn_specific_ball(Ball& ball) override;
    /// A random point of the table at least 40 units from every active ball and the cue ball;
    /// on a table too crowded for one, the roomiest of the points tried.
    engine::Vec2 get_random_free_position();
    engine::Vec2 get_random_position_extended() const;
    const std::vector<std::string>& generate_build_ids();
    const std::vector<std::string>& get_build_ids() const { return build_ids; }
    void add_ball_item_to_build(BallItemPtr item);
    void add_passive_item_to_build(BallItemPtr item);
    void add_ball_data_to_build(BallResourcePtr data, int level = 1);
    void add_cube_to_build(BallResourcePtr data, int level = 1);
    /// The spawn cap: active balls less parked passive balls reach `MAX_ACTIVE_BALLS`.
    bool is_ball_cap_reached() const;

    // --- what the table's objects ask ------------------------------------------------------------
    Pocket* get_closest_pocket(engine::Vec2 pos) override;
    std::optional<engine::Vec2> get_pointer_world_position() const override;
    engine::Vec2 get_dir_away_from_pockets(engine::Vec2 pos) override;
    void remove_energy_ball(EnergyBall& ball) override;
    int count_gaia() const override;
    int count_id(const std::string& id) const override;
    EventManager* event_manager() override { return events; }
    void play_sound(const std::string& name, float pitch = 1.0f, float volume = 1.0f) override;
    void spawn_effect(const std::string& name, engine::Vec2 pos, float rotation = 0.0f,
                      Ball* attach_to = nullptr) override;

    // --- the scene -------------------------------------------------------------------------------
    std::unique_ptr<engine::PhysicsWorld> world;
    PlayerInfo* player_info = nullptr;
    EventManager* events = nullptr;
    ShopManager* shop = nullptr;
    Table* table = nullptr;
    ShotsInfo* shots_info = nullptr;
    Camera* camera = nullptr;
    FloatingUI* floating_ui = nullptr;
    engine::Node* balls_node = nullptr;
    /// The touch-aiming band: y strictly between `safe_y` and `safe_y2`.
    float safe_y = 0.0f;
    float safe_y2 = 0.0f;
    BallResourcePtr data_player;

    std::vector<Pocket*> base_pockets;
    std::vector<Pocket*> pockets;
    std::array<engine::Vec2, 15> ball_positions{};
    engine::Vec2 player_ball_position;
    engine::Handle<PlayerBall> player_ball;

    std::vector<engine::Handle<Ball>> balls;
    std::vector<engine::Handle<Ball>> active_balls;
    std::vector<engine::Handle<Ball>> active_balls_include_untargetable;
    std::vector<engine::Handle<Ball>> balls_build;
    std::vector<engine::Handle<EnergyBall>> energy_balls;

    // Run counters, saved with the run.
    int level_number = 0;
    int rounds_played = 0;
    int winstreak = 0;
    double game_time = 0.0;
    std::string run_id = "???";
    int daily_play_type = 0;
    int cursed_balls_rerolls = 0;
    int ach_data_planted_flowers_count = 0;
    int ach_data_scrap_upgraded_count = 0;
    // Not saved.
    int64_t money_earned = 0;
    std::vector<std::pair<std::string, int>> ball_seen_counts;
    std::vector<std::pair<std::string, int>> ball_picked_counts;
    int extra_shots_modifier = 0;

    // Round state.
    int64_t score = 0;
    int64_t score_this_round = 0;
    int64_t money_last_round = 0;
    int64_t extra_money_earned = 0;
    /// The settlement's bonus number while its coins are counted.
    engine::Handle<ScoreDisplay> bonus_display_money_panel;
    int balls_pocketed = 0;
    int ach_data_pocketed_balls_single_shot_count = 0;
    engine::Handle<Ball> selected_ball;
    BallItemPtr selected_ball_item;
    BallResourcePtr new_cube_added;
    std::vector<std::string> build_ids;
    int gaia_count = 0;
    int candles_pocketed = 0;
    int ritual_strength = 0;
    int flower_count = 0;
    int hole_count = 0;
    double score_combo_time = SCORE_COMBO_TIME;
    double pitch_score = 1.0;
    double endtimer = 0.5;
    bool balls_moving = false;
    double balls_moving_time = 0.0;
    bool is_chaos = false;
    double chaos_t = 0.0;

    // Round flags.
    bool balls_spawned = false;
    bool in_shop = false;
    bool round_ended = false;
    bool round_end_event_triggered = false;
    bool round_end_stuff_happened = false;
    bool round_end_done = false;
    bool round_won = false;
    bool round_completed = false;
    bool round_game_over = false;
    bool game_is_broken = false;
    bool game_broken_clear_done = false;
    bool game_ended = false;
    bool events_blocked = false;
    bool show_end_round = false;
    bool lost_before_round_end = false;

    /// Every effect asked for by name, for the effect scenes to play.
    engine::Signal<std::string, engine::Vec2> effect_spawned;
    /// The end-round button is offered (true) or withdrawn (false).
    engine::Signal<bool> end_round_button_changed;
    /// A round has been settled and recorded.
    engine::Signal<> round_recorded;

private:
    void _build_table();
    void _start_new_run();
    void _on_popup_button(int kind, const std::string& button);
    void _end_round_button_rule();
    void _do_chaos(double delta);
    void _show_end_round(bool show);
    Ball* _place_ball(BallItemPtr item, engine::Vec2 pos);
    engine::Task<> _spawn_player_ball();
    void _send_run_ended(bool won);
    /// Counts a running total on one floating money number, starting it when there is none.
    void _show_running_total(engine::Handle<ScoreDisplay>& number, int64_t total,
                             engine::Vec2 location, bool vertical, const std::string& caption);
    void _track_ids(std::vector<std::pair<std::string, int>>& counts, const BallItem& item);
    engine::Task<> _score_balls_left();
    engine::Task<> _settle_win();
    engine::Task<> _settle_loss();
    static std::vector<Ball*> _live(const std::vector<engine::Handle<Ball>>& list);
};

}  // namespace game
