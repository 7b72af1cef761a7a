// The game scene, the start of a run, and what the table's objects ask of the driver.

#include "game/run/game_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/run/cursed_balls_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/global_physics.h"
#include "game/table/pentagram.h"
#include "game/table/player_ball.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/table/table_layout.h"
#include "game/table/table_view.h"
#include "game/ui/floating_ui.h"
#include "game/ui/hp_info.h"
#include "game/ui/tutorial_hints.h"
#include "game/ui/ui_manager.h"
#include "game/utils/math_utils.h"

namespace game {

using engine::Vec2;

// Builds the game scene and connects its parts, then takes up a saved run or starts a new one, and
// passes the table objects' calls on to the part in charge. The constructor makes the parts,
// enter_tree claims the shared services, and ready loads the run, builds the table and picks
// between the shop and the first round. Members are constructed in declaration order, so make_shop
// receives a game whose table, round, counters and spawner do not exist yet: it may keep the
// reference but must not use them. The condition handed to events must likewise not run before
// scoring and round exist.
GameManager::GameManager(const ShopMaker& make_shop)
    : engine::Node2D("Game"),
      world_(std::make_unique<engine::PhysicsWorld>()),
      player_info(add_child<PlayerInfo>()),
      events(add_child<EventManager>(
          *this,
          [this] { return scoring.game_broken() || (round.events_blocked && !round.in_shop); })),
      balls_node(add_child<engine::Node>("Balls")),
      cursed_balls(add_child<CursedBallsManager>(player_info, events, *this)),
      shop(make_shop(*this)),
      camera(add_child<Camera>()),
      floating_ui(add_child<FloatingUI>()),
      unplaced_table_(std::make_unique<Table>(*world_, this)),
      table(*unplaced_table_),
      shots_info(*table.shots_info),
      scoring(*this, table, shots_info, player_info, events, round, counters),
      spawner(*world_, balls_node, *this, table, player_info, events, shop, table_balls, round,
              counters, buffs, cursed_balls),
      moves(*this),
      pickups(*this),
      pocket_buffs(*this),
      spawns(*this),
      transforms(*this),
      specials(*this) {
    // The band reaches 40 units past the cloth at both ends. A cloth half height of 300 would give
    // -340 to 340, and is_valid_input_pos would refuse a point at exactly 340.
    safe_y_ = -TableLayout::CLOTH_HALF.y - 40.0f;
    safe_y2_ = TableLayout::CLOTH_HALF.y + 40.0f;
    table.add_planets_display();
    TutorialHints::place(*this, "game");

    // Counts income only: money_earned grows with each gain and is not lowered here by spending.
    player_info.money_gained.connect(this,
                                     [this](int64_t amount) { counters.money_earned += amount; });
    player_info.sold.connect(this, [this](int64_t price, Vec2 at) {
        scoring.display_money(price, at, PlayerInfo::SALE_NUMBER_SCALE);
    });
    floating_ui.settings_button_pressed.connect(this, [this] { _on_settings_button_pressed(); });

    events.pocket_another_raised.connect(this, [this] {
        // Fleeting balls break when any ball is pocketed, whatever their score; all are found
        // before any breaks.
        std::vector<Ball*> fleeting = table_balls.get_active_balls_include_untargetable();
        // The list is a local copy, so trimming it leaves the table's own bookkeeping alone, and
        // breaking a ball cannot disturb the loop that follows.
        std::erase_if(fleeting, [](Ball* ball) { return !ball->is_fleeting(); });
        for (Ball* ball : fleeting) ball->break_for_round();
    });
    events.listeners_changed.connect(this, [this] {
        // Over the balls themselves: the active list is refreshed only after a new ball joins.
        AchievementManager::get().on_active_balls_changed(static_cast<int>(
            std::count_if(table_balls.balls.begin(), table_balls.balls.end(), [](const auto& h) {
                // A handle can be null once its ball is gone, and a ball queued for deletion still
                // exists for a while, so both are ruled out before the ball counts.
                const Ball* ball = h.get();
                return ball && ball->is_active() && !ball->is_queued_for_deletion() &&
                       ball->has_id("ZOMBIE");
            })));
    });
}

// The children belong to the Node base, which is destroyed after this class's members, world_
// among them. Left to the base, the bodies would outlive their world, so they are removed here by
// hand. Tasks are cancelled first because a suspended one, such as play_new_round, still uses
// these children.
GameManager::~GameManager() {
    // The scene's bodies live in the world: free them while it still exists.
    cancel_tasks();
    while (child_count() > 0) remove_child(*child(0));
}

// Everything claimed here outlives the scene, so the world, the physics and the wisp gate each
// have their counterpart in exit_tree. A claim added here needs its release there.
void GameManager::enter_tree() {
    world_->attach(*tree());
    GlobalPhysics::get().claim(*this);
    Global::get().wisps.set_gate(*this, *this);
    UIManager::get().button_pressed.connect(this,
                                            [this](PopupKind kind, const std::string& button) {
                                                on_popup_button(static_cast<int>(kind), button);
                                            });
}

void GameManager::exit_tree() {
    world_->detach();
    GlobalPhysics::get().release(*this);
    Global::get().wisps.unset_gate(*this);
}

// The order matters: loading comes before build_table, which shows the money the player has at
// that moment, and the table must stand before the shop or a round uses it.
void GameManager::ready() {
    Global& global = Global::get();
    bool loaded = make_sure_run_loaded();
    if (!global.chosen_cue) global.chosen_cue = BallDatabase::get().get_cue_by_id("basic_cue");
    // Set after loading, since a saved run may have replaced the chosen cue. Without any cue the
    // modifier is 0.
    counters.extra_shots_modifier = global.chosen_cue ? global.chosen_cue->shots_modifier : 0;

    build_table();
    camera.make_current();

    AudioManager::get().play_ambient();
    global.set_in_run(true);
    // The tree can still be paused from a popup that was open when the previous scene was left.
    tree()->set_paused(false);

    // A saved run resumes in the shop, not in the middle of a round, so no round is started here.
    if (loaded) {
        open_shop(false);
        return;
    }
    start_new_run();
}

// Can run only once, because it gives away unplaced_table_. The `table` reference stays valid:
// ownership passes to the scene, but the object itself does not move.
void GameManager::build_table() {
    add_child(std::move(unplaced_table_));
    move_child(table, 0);
    TableView& view = add_child<TableView>(table);
    move_child(view, 1);  // drawn under the balls and the interface
    player_info.hp_display = table.get_hp_info();
    // The table's money, hearts and score follow their state; the hearts only between visits,
    // the shop's board shows them during one.
    player_info.money_changed.connect(this, [this](int64_t money) { table.update_money(money); });
    player_info.hp_changed.connect(this, [this](int hp) {
        if (!round.in_shop) table.update_hp(hp, counters.get_max_hp());
    });
    // The required score is asked for at every change instead of being captured once, so the
    // display follows the current round's target.
    scoring.score_changed.connect(this, [this](int64_t score) {
        table.update_score_display(score, scoring.get_required_score());
    });
    // A loaded run got its money before the signal above was connected, so the current value is
    // pushed once by hand.
    table.update_money(player_info.money);
    table.pentagram->completed.connect(this, [this] { run(specials.do_ritual()); });
}

void GameManager::start_new_run() {
    Global& global = Global::get();
    table.update_hp(counters.get_max_hp(), counters.get_max_hp(), /*instant=*/true);
    player_info.initial_setup();
    SaveManager& saves = SaveManager::get();
    // The count is read before it is raised, so the event reports the runs played before this one:
    // a first run sends 0 and saves 1. At the largest value the sum stays there instead of
    // wrapping round.
    int64_t total_runs = saves.save.total_runs_played;
    AnalyticsManager::get().track_and_flush(
        "run_started", {{"deck", global.chosen_deck ? global.chosen_deck->id : ""},
                        {"diff", global.chosen_difficulty ? global.chosen_difficulty->id : ""},
                        {"run_id", counters.run_id},
                        {"total_runs", std::to_string(total_runs)}});
    saves.save.total_runs_played = MathUtils::saturating_add(total_runs, 1);
    saves.save_data();
    (void)play_new_round();
}

// Without a saved state only the counters are started afresh, and start_new_run does the rest.
// With one, the counters, the shop and the player each take their own share of the same sanitized
// copy.
bool GameManager::make_sure_run_loaded() {
    Global& global = Global::get();
    RunStatePtr chosen = global.chosen_run_state;
    if (!chosen) {
        counters.start_new();
        return false;
    }
    // A saved run is outside input: bring its numbers into range before anything reads them. The
    // state in Global keeps its own values for the shop's part.
    RunState state = *chosen;
    // The larger of the two limits is used, so health allowed by either one is accepted: limits of
    // 3 and 5 give 5.
    int max_hp = std::max(counters.get_max_hp(), PlayerInfo::MAX_HEALED_HP);
    state.sanitize(max_hp);

    restore_from(state);
    shop.restore_from(state);
    player_info.restore_from(state);
    return true;
}

void GameManager::restore_from(const RunState& state) {
    Global& global = Global::get();
    counters.take_from(state);
    global.set_seed(state.seed);
    global.current_daily_date = state.daily_date;
    global.chosen_cue = BallDatabase::get().get_cue_by_id(state.cue_id);
    // An empty id means no cue was recorded and falls back quietly, while an id that names no cue
    // is logged as well. Both end with basic_cue.
    if (!global.chosen_cue) {
        if (!state.cue_id.empty())
            engine::Log::warn("Saved run: unknown cue [%s]; using basic_cue", state.cue_id);
        global.chosen_cue = BallDatabase::get().get_cue_by_id("basic_cue");
    }
}

// Counterpart of restore_from: a counter or choice added to one needs its place in the other. A
// missing choice is written as an empty id, which for the cue reads back as basic_cue.
void GameManager::write_into(RunState& state) const {
    const Global& global = Global::get();
    counters.write_into(state);
    state.seed = global.seed();
    state.daily_date = global.current_daily_date;
    // A replay stays one in every saved state, so finishing it never books over the first play.
    state.is_replay = global.is_daily_replay();
    state.cue_id = global.chosen_cue ? global.chosen_cue->id : "";
    state.chosen_deck_id = global.chosen_deck ? global.chosen_deck->id : "";
    state.chosen_difficulty_id = global.chosen_difficulty ? global.chosen_difficulty->id : "";
}

// --- the scene's small services ------------------------------------------------------------------

void GameManager::clear_wisps() {
    Global::get().wisps.clear_wisps();
}

std::shared_ptr<engine::SceneTreeTimer> GameManager::create_timer(double time, bool respect_pause) {
    return tree()->create_timer(time, respect_pause);
}

// Only ever opens the settings, since it returns when they are already open. A shot being aimed is
// cancelled first, and there may be no cue ball to cancel it on.
void GameManager::_on_settings_button_pressed() {
    UIManager& ui = UIManager::get();
    if (ui.is_settings_open()) return;
    if (PlayerBall* cue = table_balls.player_ball.get()) cue->pause_cancel_shot();
    ui.toggle_settings();
}

// The kind travels as an int and is cast back here. Buttons a popup does not list are ignored,
// except on the daily result, where anything but play_again leads to the main menu.
void GameManager::on_popup_button(int kind, const std::string& button) {
    switch (static_cast<PopupKind>(kind)) {
        case PopupKind::DAILY_RESULT:
            // Setting game_ended makes process return at once, so the finished round is not driven
            // any further while the scene changes.
            round.game_ended = true;  // a daily is one round
            if (button == "play_again")
                go_play_again();
            else
                go_main_menu();
            break;
        case PopupKind::ROUND_OVER:
            if (button == "continue") go_shop();
            break;
        case PopupKind::SETTINGS:
            if (button == "restart") {
                go_play_again();
            } else if (button == "main_menu") {
                // The run state is saved before the flush so that the flush can include it, and
                // both happen before the scene is left. During a round no new run state is saved
                // here.
                if (round.in_shop) shop.save_run_state();
                SaveManager::get().flush_all();
                go_main_menu();
            } else if (button == "copy_run") {
                SaveManager::get().copy_run_state_to_clipboard(shop.get_run_state());
            }
            break;
        case PopupKind::GAME_OVER:
            if (button == "main_menu")
                go_main_menu();
            else if (button == "play_again")
                go_play_again();
            else if (button == "endless")
                go_endless();
            break;
        default:
            break;
    }
}

// --- what the table's objects ask ----------------------------------------------------------------

Vec2 GameManager::clamp_to_table(Vec2 pos) const {
    return table.clamp_pos(pos);
}

PocketedBallRow* GameManager::get_graveyard() {
    return table.get_graveyard();
}

std::vector<Ball*> GameManager::get_active_balls_include_untargetable() {
    return table_balls.get_active_balls_include_untargetable();
}

Pocket* GameManager::get_closest_pocket(Vec2 pos) {
    return spawner.get_closest_pocket(pos);
}

Vec2 GameManager::get_dir_away_from_pockets(Vec2 pos) {
    return spawner.get_dir_away_from_pockets(pos);
}

// Returns no position at all when there is no input, so callers can tell that apart from a pointer
// resting at the table's origin.
std::optional<Vec2> GameManager::get_pointer_world_position() const {
    InputManager& inputs = InputManager::get();
    if (!inputs.input()) return std::nullopt;
    return inputs.pointer_world_position();
}

bool GameManager::has_shots() const {
    return scoring.has_shots();
}

bool GameManager::can_shoot() const {
    return scoring.can_shoot();
}

// A selected ball is let go before the shot, which also takes down its hover. Handle and item are
// both checked, as the ball may have vanished since it was selected.
void GameManager::shoot(Vec2 impulse) {
    if (Ball* selected = round.selected_ball.get(); selected && round.selected_ball_item)
        unselect_ball(*selected, *round.selected_ball_item);
    scoring.shoot(impulse);
}

bool GameManager::is_valid_input_pos(Vec2 pos) const {
    return pos.y > safe_y_ && pos.y < safe_y2_;
}

// Leaves the table's lists and the event listeners together, as ball_broken does. Dropping only
// one would let a ball out of play still be told of events, or still count as on the table.
void GameManager::report_unalive(Ball& ball) {
    table_balls.report_unalive(ball);
    events.unregister_ball(ball);
}

void GameManager::ball_broken(Ball& ball) {
    table_balls.ball_broken(ball);
    events.unregister_ball(ball);
}

void GameManager::respawn_specific_ball(Ball& ball) {
    spawner.respawn_specific_ball(ball);
}

void GameManager::score_event(int64_t pocketed_score, Vec2 pos, Pocket* /*pocket*/, Ball* ball) {
    scoring.add_score({.amount = pocketed_score, .location = pos, .source_ball = ball});
}

// A passive ball is taken off the spawns' passive list before scoring, so whatever the scoring
// sets off no longer finds it there.
void GameManager::ball_pocketed(Ball& ball, const BallItem& item, Pocket* pocket,
                                int64_t pocketed_score) {
    if (ball.life().is_passive) spawns.remove_from_passive_balls(ball);
    scoring.ball_pocketed(ball, item, pocket, pocketed_score);
}

void GameManager::spawn_ball_from_item_wisp(const BallItem& item, Vec2 from) {
    spawner.spawn_ball_from_item_wisp(item, from);
}

void GameManager::remove_energy_ball(EnergyBall& ball) {
    table_balls.remove_energy_ball(ball);
}

// Selecting the ball that is already selected does nothing, and neither does selecting in the shop
// or after the game is over. The item is taken from the ball itself, not from the argument.
void GameManager::select_ball(Ball& ball, BallItem& /*item*/) {
    if (round.selected_ball.get() == &ball || round.in_shop || round.round_game_over) return;
    round.selected_ball = &ball;
    round.selected_ball_item = ball.ball_item();
    Global::get().hover.set_hovered_item(ball, ball.ball_item());
}

// The selection is cleared only if this ball holds it, but its hover is withdrawn either way. If B
// was selected after A, a late unselect of A leaves B selected.
void GameManager::unselect_ball(Ball& ball, BallItem& /*item*/) {
    if (round.in_shop) return;
    if (round.selected_ball.get() == &ball) {
        round.selected_ball.reset();
        round.selected_ball_item.reset();
    }
    Global::get().hover.unset_hovered_item(ball);
}

const PlayerBall* GameManager::get_player_ball() const {
    return table_balls.player_ball.get();
}

// The event runs on `ball`, with the other ball as its argument. The wall, buff and score reports
// below follow the same pattern, while ball_upgraded raises a general event that carries the ball.
void GameManager::ball_hit(Ball& ball, Ball& other) {
    events.run_event_on_ball(event::HIT, ball, {&other});
}

void GameManager::ball_hit_wall(Ball& ball) {
    events.run_event_on_ball(event::HIT_WALL, ball);
}

void GameManager::ball_buffed(Ball& ball, int64_t amount, bool moss) {
    events.run_event_on_ball(event::BUFF, ball, {amount, moss});
}

void GameManager::ball_score_changed(Ball& ball, int64_t amount) {
    events.run_event_on_ball(event::SCORE_CHANGE, ball, {amount});
}

void GameManager::ball_upgraded(Ball& ball) {
    events.run_event(event::UPGRADE_BALL, {ball});
}

void GameManager::play_sound(const std::string& name, float pitch, float volume) {
    AudioManager::get().play(name, pitch, volume);
}

void GameManager::spawn_effect(const std::string& name, Vec2 pos, float rotation, Ball* attach_to) {
    EffectManager::get().spawn(name, pos, rotation, attach_to);
}

// Both ids are looked up before anything is added, so a failure leaves the build unchanged.
// Unknown ids are reported in upper case, but a full build quotes them as typed: "ice", "fire" and
// level 2 give "No free slot for 2*[ice/fire]".
std::string GameManager::obtainmix(const std::string& id1, const std::string& id2, int level) {
    auto upper = [](std::string id) {
        std::transform(id.begin(), id.end(), id.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return id;
    };
    BallDatabase& database = BallDatabase::get();
    BallResourcePtr first = database.get_ball_by_id(upper(id1));
    if (!first) return "Unknown ball id: " + upper(id1);
    BallResourcePtr second = database.get_ball_by_id(upper(id2));
    if (!second) return "Unknown ball id: " + upper(id2);
    if (!spawner.add_ball_data_to_build(first, level, second))
        return "No free slot for " + std::to_string(level) + "*[" + id1 + "/" + id2 + "]";
    return "";
}

}  // namespace game
