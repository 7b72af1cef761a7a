// The game scene, the start of a run and the driver's small accessors.

#include "game/run/game_manager.h"

#include "game/services/input_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "game/events/event_manager.h"
#include "game/rules/round_rules.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/services/ui_manager.h"
#include "game/shop/shop_manager.h"
#include "game/table/ball.h"
#include "game/table/camera.h"
#include "game/table/energy_ball.h"
#include "game/table/global_physics.h"
#include "game/table/player_ball.h"
#include "game/table/pocket.h"
#include "game/table/table.h"
#include "game/table/table_layout.h"
#include "game/table/table_view.h"
#include "game/ui/floating_ui.h"
#include "game/ui/hp_info.h"
#include "game/utils/math_utils.h"

namespace game {

using engine::Vec2;

GameManager::GameManager()
    : engine::Node2D("Game"), world(std::make_unique<engine::PhysicsWorld>()) {
    player_info = &add_child<PlayerInfo>();
    events = &add_child<EventManager>();
    balls_node = &add_child<engine::Node>("Balls");
    shop = &add_child<ShopManager>(*this);
    camera = &add_child<Camera>();
    floating_ui = &add_child<FloatingUI>();

    // Touch aiming may start anywhere over the table and just beyond its ends.
    safe_y = -TableLayout::CLOTH_HALF.y - 40.0f;
    safe_y2 = TableLayout::CLOTH_HALF.y + 40.0f;

    player_info->money_gained.connect(this, [this](int64_t amount) { money_earned += amount; });
    player_info->money_changed.connect(this, [this] { shop->update_money(); });
    player_info->hp_changed.connect(this, [this](int hp) { update_hp(hp); });
    floating_ui->settings_button_pressed.connect(this, [this] { _on_settings_button_pressed(); });

    events->set_blocked_query([this] { return game_broken() || (events_blocked && !in_shop); });
    events->on_pocket_another_raised = [this] {
        // Fleeting balls break when any ball is pocketed.
        for (Ball* ball : get_active_balls_include_untargetable())
            if (ball->is_fleeting()) ball->try_break_for_round();
    };
    events->on_listeners_changed = [] {
        if (AchievementManager* achievements = AchievementManager::get_if())
            achievements->on_active_balls_changed();
    };
}

GameManager::~GameManager() {
    // The scene's bodies live in the world: free them while it still exists.
    cancel_tasks();
    while (child_count() > 0) remove_child(*child(0));
}

void GameManager::enter_tree() {
    world->attach(*tree());
    Global& global = Global::get();
    global.gameManager = this;
    global.eventManager = events;
    global.round_end_done = [this] { return round_end_done; };
    if (UIManager* ui = UIManager::get_if())
        ui->button_pressed.connect(this, [this](PopupKind kind, const std::string& button) {
            _on_popup_button(static_cast<int>(kind), button);
        });
    if (SaveManager* saves = SaveManager::get_if())
        saves->run_state_source = [this] { return get_run_state(); };
}

void GameManager::exit_tree() {
    world->detach();
    if (GlobalPhysics* physics = GlobalPhysics::get_if()) {
        physics->clear_walls();
        physics->clear_balls();
    }
    Global& global = Global::get();
    if (global.gameManager.get() == this) global.gameManager.reset();
    if (global.eventManager.get() == events) global.eventManager.reset();
    global.round_end_done = nullptr;
    if (SaveManager* saves = SaveManager::get_if()) saves->run_state_source = nullptr;
}

void GameManager::ready() {
    Global& global = Global::get();
    bool loaded = make_sure_run_loaded();
    if (!global.chosen_cue) global.chosen_cue = BallDatabase::get().get_cue_by_id("basic_cue");
    extra_shots_modifier = global.chosen_cue ? global.chosen_cue->shots_modifier : 0;
    data_player = BallDatabase::get().get_ball_by_id("PLAYER");

    _build_table();
    camera->make_current();

    if (AudioManager* audio = AudioManager::get_if()) audio->play_ambient();
    global.in_run = true;
    tree()->set_paused(false);

    if (loaded) {
        open_shop(false);
        return;
    }
    _start_new_run();
}

void GameManager::_build_table() {
    table = &add_child<Table>(*world);
    move_child(*table, 0);
    TableView& view = add_child<TableView>(*table);
    move_child(view, 1);  // drawn under the balls and the interface
    shots_info = table->shots_info;
    base_pockets = table->get_pockets();
    pockets = table->get_pockets();
    ball_positions = table->get_ball_positions();
    player_ball_position = table->get_player_ball_position();
    player_info->lose_hp_position = [this] { return table->get_hp_info()->get_lose_hp_position(); };
}

void GameManager::_start_new_run() {
    Global& global = Global::get();
    table->update_hp(get_max_hp(), get_max_hp(), /*instant=*/true);
    player_info->initial_setup();
    SaveManager* saves = SaveManager::get_if();
    int total_runs = saves ? saves->save.total_runs_played : 0;
    if (AnalyticsManager* analytics = AnalyticsManager::get_if()) {
        analytics->track_and_flush(
            "run_started", {{"deck", global.chosen_deck ? global.chosen_deck->id : ""},
                            {"diff", global.chosen_difficulty ? global.chosen_difficulty->id : ""},
                            {"run_id", run_id},
                            {"total_runs", std::to_string(total_runs)}});
    }
    if (saves) {
        saves->save.total_runs_played = total_runs + 1;
        saves->save_data();
    }
    (void)play_new_round();
}

bool GameManager::make_sure_run_loaded() {
    Global& global = Global::get();
    RunStatePtr chosen = global.chosen_run_state;
    if (!chosen) {
        run_id = MathUtils::generate_uuid();
        daily_play_type = 0;
        return false;
    }
    // A saved run is outside input: bring its numbers into range before anything reads them. The
    // state in Global keeps its own values for the shop's part.
    RunState state = *chosen;
    int max_hp = std::max(get_max_hp(), PlayerInfo::MAX_HEALED_HP);
    state.sanitize(max_hp);

    rounds_played = state.rounds_played;
    level_number = state.level_number;
    winstreak = state.winstreak;
    game_time = state.game_time;
    ach_data_planted_flowers_count = state.ach_data_planted_flowers_count;
    ach_data_scrap_upgraded_count = state.ach_data_upgraded_scrap_count;
    cursed_balls_rerolls = state.cursed_balls_rerolls;
    global.set_seed(state.seed);
    global.current_daily_date = state.daily_date;
    global.chosen_cue = BallDatabase::get().get_cue_by_id(state.cue_id);
    if (!global.chosen_cue) {
        if (!state.cue_id.empty())
            engine::Log::warn("Saved run: unknown cue [%s]; using basic_cue", state.cue_id);
        global.chosen_cue = BallDatabase::get().get_cue_by_id("basic_cue");
    }
    player_info->set_player_state(state);
    run_id = state.run_id.empty() ? MathUtils::generate_uuid() : state.run_id;
    daily_play_type = state.daily_play_type;
    return true;
}

RunStatePtr GameManager::get_run_state() const {
    auto state = std::make_shared<RunState>();
    const Global& global = Global::get();
    state->rounds_played = rounds_played;
    state->level_number = level_number;
    state->winstreak = winstreak;
    state->game_time = game_time;
    state->ach_data_planted_flowers_count = ach_data_planted_flowers_count;
    state->ach_data_upgraded_scrap_count = ach_data_scrap_upgraded_count;
    state->cursed_balls_rerolls = cursed_balls_rerolls;
    state->seed = global.seed;
    state->daily_date = global.current_daily_date;
    state->cue_id = global.chosen_cue ? global.chosen_cue->id : "";
    state->run_id = run_id;
    state->daily_play_type = daily_play_type;
    auto copy = [](const BallItemPtr& item) {
        return item ? std::make_shared<BallItem>(*item) : nullptr;
    };
    for (const BallItemPtr& item : player_info->build) state->current_build.push_back(copy(item));
    for (const BallItemPtr& item : player_info->passives)
        state->current_passives.push_back(copy(item));
    for (const BallItemPtr& item : player_info->cubes) state->current_cubes.push_back(copy(item));
    state->money = player_info->money;
    state->hp = player_info->hp;
    state->cocktail_tickets = player_info->cocktail_tickets;
    state->snack_tickets = player_info->snack_tickets;
    state->is_run_seeded = global.seeded_run;
    state->is_run_creative = global.creative_run;
    state->seed_text = global.seed_text;
    return state;
}

// --- accessors -----------------------------------------------------------------------------------

std::vector<Ball*> GameManager::_live(const std::vector<engine::Handle<Ball>>& list) {
    std::vector<Ball*> out;
    out.reserve(list.size());
    for (const engine::Handle<Ball>& handle : list)
        if (Ball* ball = handle.get()) out.push_back(ball);
    return out;
}

std::vector<Ball*> GameManager::get_active_balls() const {
    return _live(active_balls);
}

std::vector<Ball*> GameManager::get_active_balls_include_untargetable() {
    return _live(active_balls_include_untargetable);
}

bool GameManager::is_daily() const {
    const Global& global = Global::get();
    return global.chosen_deck && global.chosen_deck->id == "DAILY";
}

int GameManager::get_target_round() const {
    const Global& global = Global::get();
    return global.chosen_difficulty ? rules::get_target_round_from_diff(*global.chosen_difficulty)
                                    : 10;
}

bool GameManager::is_last_round() const {
    return level_number == get_target_round() - 1;
}

int GameManager::get_max_hp() const {
    const Global& global = Global::get();
    return global.chosen_difficulty ? global.chosen_difficulty->maxHp : 3;
}

int GameManager::get_shots_modifier() const {
    const Global& global = Global::get();
    int difficulty = global.chosen_difficulty ? global.chosen_difficulty->shotsModifier : 0;
    return difficulty + extra_shots_modifier;
}

Vec2 GameManager::clamp_to_table(Vec2 pos) const {
    return table ? table->clamp_pos(pos) : pos;
}

PocketedBallRow* GameManager::get_graveyard() {
    return table ? table->get_graveyard() : nullptr;
}

bool GameManager::is_valid_input_pos(Vec2 pos) const {
    return pos.y > safe_y && pos.y < safe_y2;
}

void GameManager::clear_wisps() {
    Global::get().clear_wisps();
}

std::shared_ptr<engine::SceneTreeTimer> GameManager::create_timer(double time, bool respect_pause) {
    return tree()->create_timer(time, respect_pause);
}

void GameManager::select_ball(Ball& ball, BallItem& /*item*/) {
    if (selected_ball.get() == &ball || in_shop || round_game_over) return;
    selected_ball = &ball;
    selected_ball_item = ball.ball_item;
    Global::get().set_hovered_item(ball, ball.ball_item);
}

void GameManager::unselect_ball(Ball& ball, BallItem& /*item*/) {
    if (in_shop) return;
    if (selected_ball.get() == &ball) {
        selected_ball.reset();
        selected_ball_item.reset();
    }
    Global::get().unset_hovered_item(ball);
}

void GameManager::_on_settings_button_pressed() {
    UIManager* ui = UIManager::get_if();
    if (!ui || ui->is_settings_open()) return;
    if (PlayerBall* cue = player_ball.get()) cue->pause_cancel_shot();
    ui->toggle_settings();
}

void GameManager::_on_popup_button(int kind, const std::string& button) {
    switch (static_cast<PopupKind>(kind)) {
        case PopupKind::ROUND_OVER:
            go_shop();
            break;
        case PopupKind::GAME_OVER:
            if (button == "endless") go_endless();
            break;
        default:
            break;
    }
}

// --- what the table's objects ask
// -----------------------------------------------------------------

std::optional<Vec2> GameManager::get_pointer_world_position() const {
    InputManager* inputs = InputManager::get_if();
    if (!inputs || !inputs->input()) return std::nullopt;
    return inputs->pointer_world_position();
}

Pocket* GameManager::get_closest_pocket(Vec2 pos) {
    Pocket* best = nullptr;
    for (Pocket* pocket : pockets)
        if (!pocket->closed &&
            (!best || pos.distance_to(pocket->position) < pos.distance_to(best->position)))
            best = pocket;
    return best;
}

Vec2 GameManager::get_dir_away_from_pockets(Vec2 pos) {
    Vec2 sum;
    for (Pocket* pocket : pockets) {
        Vec2 away = pos - pocket->position;
        float distance = away.length();
        if (distance >= 200.0f || distance <= 0.0f) continue;
        sum += away / (distance * distance);
    }
    return sum.length() > 0.0f ? sum.normalized() : Vec2{};
}

void GameManager::remove_energy_ball(EnergyBall& ball) {
    std::erase_if(energy_balls,
                  [&ball](const engine::Handle<EnergyBall>& h) { return !h || h.get() == &ball; });
}

int GameManager::count_gaia() const {
    int total = 0;
    for (Ball* ball : _live(active_balls_include_untargetable))
        total += ball->get_id_level("GAIA", true) * (ball->is_on_fire() ? 2 : 1);
    return total;
}

int GameManager::count_id(const std::string& id) const {
    int n = 0;
    for (Ball* ball : _live(active_balls_include_untargetable)) n += ball->has_id(id) ? 1 : 0;
    return n;
}

void GameManager::play_sound(const std::string& name, float pitch, float /*volume*/) {
    if (AudioManager* audio = AudioManager::get_if()) audio->play(name, pitch);
}

void GameManager::spawn_effect(const std::string& name, Vec2 pos, float /*rotation*/,
                               Ball* /*attach_to*/) {
    effect_spawned.emit(name, pos);
}

}  // namespace game
