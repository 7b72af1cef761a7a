/*
 * Runs the shop from one visit to the next: build_scene() wires the parts once, open_shop() fills
 * them, process() drives the frames and close_shop() puts the shop to rest. The counter and the
 * two bars share one sliding view, while the build board and the play button hang on the shop
 * itself and stay put. During a visit the board is the working copy of the player's build:
 * update_player_build() writes it to PlayerInfo, and follow_build() refills it when PlayerInfo was
 * changed elsewhere. Tickets count in PlayerInfo at once but are shown after their flight.
 */
#include "game/shop/shop_manager.h"

#include "game/table/table.h"
#include "game/table/table_customization.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/gui.h"
#include "game/data/run_state.h"
#include "game/events/event_manager.h"
#include "game/rules/round_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/services/input_actions.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/shop/build_board.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/creative_popup.h"
#include "game/shop/dialog_box.h"
#include "game/shop/info_display.h"
#include "game/shop/passive_slot.h"
#include "game/shop/sell_zone.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_boy.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_item.h"
#include "game/shop/shop_light.h"
#include "game/shop/shop_passive.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/shop/tapas_bar.h"
#include "game/shop/ticket_popup.h"
#include "game/table/camera.h"
#include "game/ui/custom_button.h"
#include "game/ui/ticket_info_label.h"
#include "game/ui/tutorial_hints.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace game {

using engine::Vec2;

namespace {

/// The keys and the pad always have a place in the shop to move from; a pointing player sees no
/// focus until a key moves it.
void focus_first_offer(ShopManager& shop) {
    // An existing focus owner is left alone, so this can follow the controller's own grab in
    // open_shop() without moving it.
    engine::Gui* gui = engine::Gui::of(shop.tree());
    if (gui && !gui->get_focus_owner() && shop.is_open())
        shop.get_shop_slots().front()->focus->grab_focus();
}

/// Room between the table's view and the shop's, so neither shows in the other.
constexpr float VIEW_GAP = 60.0f;
constexpr Vec2 CREATIVE_BUTTON_SIZE{180.0f, 64.0f};
/// The right ends of the rack's second and third rows, level with the cubes button and just
/// under it.
constexpr std::array<size_t, 2> RACK_SLOTS_BESIDE_CUBES{2, 5};

// The pivot is given in the button's own space, hence half the size and not the rectangle's
// centre.
void place_button(CustomButton& button, const engine::Rect2& rect) {
    button.set_rect(rect);
    button.set_pivot_offset(rect.size * 0.5f);
}

}  // namespace

// Members are initialised in the order the header declares them, so `view_` has to be declared
// before the bars that are added to it. The bars receive the shop before build_scene() has run,
// when the buttons, slots and board do not exist yet.
ShopManager::ShopManager(GameManager& game)
    : engine::Node2D("Shop"),
      view_(&add_child<ShopView>()),
      cocktail_bar(view_->add_child<CocktailBar>(*this, game.player_info)),
      tapas_bar(view_->add_child<TapasBar>(*this, game)),
      game_(game) {
    set_z_index(SHOP_LAYER);
    build_scene();
}

ShopManager::~ShopManager() = default;

std::unique_ptr<GameManager> ShopManager::make_game() {
    // GameManager calls this back to get its shop and knows it as a RunShop. The shop is added as
    // the game's child, so it lives in the game's tree.
    return std::make_unique<GameManager>(
        [](GameManager& game) -> RunShop& { return game.add_child<ShopManager>(game); });
}

ShopManager& ShopManager::of(GameManager& game) {
    // Every game scene is made by make_game, so its shop is one of these.
    return static_cast<ShopManager&>(game.shop);
}

const ShopManager& ShopManager::of(const GameManager& game) {
    return static_cast<const ShopManager&>(game.shop);
}

void ShopManager::build_scene() {
    for (int i = 0; i < COUNTER_SLOTS; ++i)
        shop_slots_.push_back(&view_->add_child<ShopSlot>(*this, /*is_inventory=*/false,
                                                          /*has_price=*/true,
                                                          "CounterSlot" + std::to_string(i)));
    counter_items_ = &view_->add_child<engine::Node2D>("Offers");
    sell_zone_ = &view_->add_child<SellZone>(*this);
    reroll_button_ = &view_->add_child<CustomButton>("UI_ROLL", Colors::PRESETS::YELLOW);
    // Reroll, play and cubes are refused while a ticket flies; the two doors and the creative
    // button also while the view is sliding, so a second slide cannot start from a door in the
    // middle of the first.
    reroll_button_->pressed.connect(this, [this] {
        if (!ticket_flying()) reroll();
    });
    cocktail_door_ = &view_->add_child<CustomButton>("UI_TO_COCKTAIL", Colors::PRESETS::PURPLE);
    cocktail_door_->pressed.connect(this, [this] {
        if (!moving() && !ticket_flying()) set_state(ShopState::Cocktail);
    });
    tapas_door_ = &view_->add_child<CustomButton>("UI_TO_TAPAS", Colors::PRESETS::ORANGE);
    tapas_door_->pressed.connect(this, [this] {
        if (!moving() && !ticket_flying()) set_state(ShopState::Tapas);
    });
    creative_button_ =
        &view_->add_child<CustomButton>("UI_CREATIVE_BALLS", Colors::PRESETS::PURPLE);
    creative_button_->pressed.connect(this, [this] {
        if (!moving() && !ticket_flying()) open_creative_picker(false);
    });
    creative_button_->hide();
    board_ = &add_child<BuildBoard>(*this);
    board_->setup();
    play_button_ = &add_child<CustomButton>("UI_PLAY", Colors::PRESETS::POSITIVE);
    play_button_->pressed.connect(this, [this] {
        if (!ticket_flying()) press_play();
    });
    // Over everything of the shop, so that its blocker takes every press while a ticket flies.
    ticketpopup_ = &add_child<TicketPopup>();
    ticketpopup_->done.connect(this, [this](const std::string&) { on_ticket_done(); });
    // What the hints of a visit point at, and the hints themselves.
    snack_count_marker_ = &view_->add_child<engine::Node2D>("SnackCountMarker");
    // The marker is an empty node that gives hints a place to point at; _apply_layout() moves it
    // to the snack count.
    TutorialManager::get().extra_objects["snack-count"] = snack_count_marker_;
    TutorialHints::place(*this, "shop");
    cubes_button_ = &board_->add_child<CustomButton>("UI_CUBES", Colors::PRESETS::NEGATIVE);
    cubes_button_->pressed.connect(this, [this] {
        if (!ticket_flying()) UIManager::get().open_cubes(game_.player_info.cubes);
    });
    cubes_button_->hide();
    // The button stands right of the rack's upper rows: the arrows lead there from their right
    // ends, which geometry alone sends on down the rack's slanted side.
    const std::vector<ShopSlot*>& rack = board_->get_slots();
    // The rack's rows hold 1, 2, 3 and 4 slots, so they end at indices 0, 2, 5 and 9; the second
    // and third rows end at 2 and 5.
    for (size_t beside : RACK_SLOTS_BESIDE_CUBES)
        rack[beside]->focus->set_focus_neighbor(engine::Side::RIGHT, cubes_button_);
    // Two slots lead to the button, but the way back can name one: the end of the second row.
    cubes_button_->set_focus_neighbor(engine::Side::LEFT, rack[RACK_SLOTS_BESIDE_CUBES[0]]->focus);
    // Each bar's button back to the counter; the back request (Escape, a pad's B) too.
    cocktail_bar.leave.connect(this, [this] { on_bar_left(); });
    tapas_bar.leave.connect(this, [this] { on_bar_left(); });
    UIManager::get().set_back_taker(*this, [this] { return take_back(); });
    // The play button does not slide away with the counter, so it is still in view at the cocktail
    // bar and has to be disabled while the bar may not be left.
    cocktail_bar.update_can_leave.connect(
        this, [this](bool can_leave) { play_button_->set_disabled(!can_leave); });
    tapas_bar.setup();
    // The board, the reroll button, the price tags and the voucher counts follow the player's
    // state; the hearts on the board only during a visit, the table's otherwise.
    PlayerInfo& player = game_.player_info;
    player.money_changed.connect(this, [this](int64_t) { show_money(); });
    player.hp_changed.connect(this, [this](int hp) {
        if (game_.round.in_shop) board_->update_hp(hp);
    });
    player.tickets_changed.connect(this, [this] { show_ticket_counts(); });
    player.cubes_changed.connect(this, [this] {
        if (is_open_) show_cubes_button();
    });
    // The shop starts in the same resting state that close_shop() leaves, so open_shop() has one
    // state to wake it from.
    stand_still();
}

void ShopManager::stand_still() {
    // Between visits nobody sees the shop: its balls, slots and stations would only follow the
    // pointer and test their hover every frame of the rounds. Its signals still reach it.
    auto rest = [](auto& self, engine::Node& node) -> void {
        // The walk covers the whole subtree because items hang under several containers: the
        // offers, the board and the bars. A lambda cannot name itself, so it is passed along as
        // `self`.
        for (const auto& child : node.children()) {
            if (auto* item = dynamic_cast<ShopItem*>(child.get())) item->come_to_rest();
            self(self, *child);
        }
    };
    rest(rest, *this);
    hide();
    // open_shop() undoes this with INHERIT; until then neither the shop nor the nodes that inherit
    // its mode run process().
    set_process_mode(engine::ProcessMode::DISABLED);
}

void ShopManager::enter_tree() {
    engine::Node2D::enter_tree();
    Global& global = Global::get();
    // Cleared first, so that entering the tree again does not list the seasonal set twice.
    // restore_from() replaces the list with the saved one.
    seasonal_sets_offered_.clear();
    if (std::string seasonal = global.get_seasonal_set(); !seasonal.empty())
        seasonal_sets_offered_.push_back(seasonal);
    if (!global.is_cocktail_available()) cocktail_bar.disable_cocktail_bar();
    if (!global.is_tapas_available()) tapas_bar.disable_tapas_bar();
    if (global.creative_run()) tapas_bar.setup_creative();
    // Its characters speak the hints that name them while the shop shows.
    TutorialManager& tutorials = TutorialManager::get();
    // These registrations point into the shop's own nodes, so exit_tree() has to take back the
    // same two names.
    tutorials.register_speaker("girl", *view_->girl);
    tutorials.register_speaker("boy", cocktail_bar.get_shop_boy());
}

void ShopManager::exit_tree() {
    // They go with the shop; one that is speaking a hint comes back to it first.
    TutorialManager& tutorials = TutorialManager::get();
    tutorials.deregister_speaker("girl", *view_->girl);
    tutorials.deregister_speaker("boy", cocktail_bar.get_shop_boy());
    engine::Node2D::exit_tree();
}

void ShopManager::ready() {
    // Once the run's deck is known: a continued run has put its sets back by now.
    if (sets_offered_.empty()) update_sets_offered(1);
    game_.table.customization->set_shop_floor(this);
}

void ShopManager::set_floor(const SurfaceLook& look) {
    view_->set_floor(look);
}

bool ShopManager::_creative() const {
    return Global::get().creative_run();
}

int64_t ShopManager::player_money() const {
    return game_.player_info.money;
}

// --- layout
// ---------------------------------------------------------------------------------------

Vec2 ShopManager::get_camera_target() const {
    // Far enough that a wide window showing the table never shows the shop, and back.
    const Camera* camera = Global::get().camera().get();
    // Two views that face each other need half a width each between their centres. A half extent
    // of 960 gives 2 * 960 + 60 = 1980, which is used when it is larger than SHOP_POSITION.x.
    // Without a camera the half counts as 0.
    float half = camera ? camera->half_extent().x : 0.0f;
    return {std::max(SHOP_POSITION.x, 2.0f * half + VIEW_GAP), SHOP_POSITION.y};
}

// Called every frame of a visit, but it does its work only when the camera's half extent has
// changed. Without a camera it returns before noting a size, so a later frame tries again.
void ShopManager::_apply_layout() {
    const Camera* camera = Global::get().camera().get();
    if (!camera) return;
    Vec2 half = camera->half_extent();
    if (half == laid_out_for_) return;
    laid_out_for_ = half;
    layout_ = ShopLayout(half, camera->is_portrait());
    set_position(get_camera_target());
    view_->apply_layout(layout_);
    // The layout has three places for offers, so COUNTER_SLOTS must not exceed three.
    for (size_t i = 0; i < shop_slots_.size(); ++i) shop_slots_[i]->set_position(layout_.offers[i]);
    sell_zone_->set_position(layout_.sell_zone.center());
    sell_zone_->set_size(layout_.sell_zone.size);
    place_button(*reroll_button_, layout_.reroll_button);
    place_button(*cocktail_door_, layout_.cocktail_door);
    place_button(*tapas_door_, layout_.tapas_door);
    place_button(*play_button_, layout_.play_button);
    // The button is centred on the third offer's place, which is free in a creative run because
    // open_shop() disables that slot.
    place_button(*creative_button_,
                 {layout_.offers[2] - CREATIVE_BUTTON_SIZE * 0.5f, CREATIVE_BUTTON_SIZE});
    board_->apply_layout(layout_);
    snack_count_marker_->set_position(view_->voucher_position(false));
    place_button(*cubes_button_, layout_.cubes_button);
    cocktail_bar.apply_layout(layout_);
    tapas_bar.apply_layout(layout_);
    ticketpopup_->set_block_rect({-layout_.half, layout_.half * 2.0f});
    // A new window shape moves the bars: the station in view stays in view.
    target_camera_x_ = station_slide(state_);
    // The shop's own place depends on the view's width, so the camera has to move along with it.
    if (is_open_) game_.camera.move(get_camera_target());
}

// --- the visit -----------------------------------------------------------------------------------

void ShopManager::open_shop(int level, bool from_win) {
    set_process_mode(engine::ProcessMode::INHERIT);
    Global& global = Global::get();
    UIManager::get().info_display().set_shop(this);
    ++visits_;
    show_ticket_counts();
    if (from_win && !global.is_playing_daily()) {
        if (global.is_tapas_available() && rules::does_level_give_snack_ticket(level))
            grant_ticket("snack");
        if (global.is_cocktail_available() && rules::does_level_unlock_cocktail(level))
            grant_ticket("cocktail");
    }
    open_bars(level, global.chosen_run_state.get());
    // Has to be read before the reset below, as the rest of the opening depends on it.
    bool restored = global.chosen_run_state != nullptr;
    global.chosen_run_state.reset();
    if (!restored) {
        // `times_rerolled_total_` is not reset here, so it carries over from visit to visit.
        times_rerolled_ = 0;
        shop_balls_to_load_.clear();
    }
    SaveManager::get().save_run_state(get_run_state());
    cocktail_door_->set_visible(global.is_cocktail_available());
    tapas_door_->set_visible(global.is_tapas_available());
    AudioManager::get().swap_music_to_shop();
    AudioManager::get().play("enter_shop");
    // Set before the layout and the board: _apply_layout() moves the camera, and
    // focus_first_offer() takes the focus, only in an open shop.
    is_open_ = true;
    show();
    // A zero extent matches no real view, so the layout below is done in full and the camera moves
    // here even when the window has kept its size.
    laid_out_for_ = {};
    _apply_layout();
    // The price is that of the next roll: after two rerolls it is reroll_cost_function(3).
    roll_cost_ = reroll_cost_function(times_rerolled_ + 1);
    update_reroll_button();
    fill_build_board();
    view_->girl->react_none();
    introt_ = OPENING_TIME;
    // Counting from 1 leaves the first slot out, so a creative run keeps that one offer.
    for (size_t i = 1; i < shop_slots_.size(); ++i) {
        if (_creative())
            shop_slots_[i]->disable_slot();
        else
            shop_slots_[i]->enable_slot();
    }
    stock_shop();
    creative_button_->set_visible(_creative());
    // The station and the slide are set directly before set_state() runs. A visit that was closed
    // at a bar would otherwise open there and slide back to the counter.
    state_ = ShopState::Balls;
    target_camera_x_ = 0.0f;
    view_->slide = 0.0f;
    view_->set_position({});
    // `restored` is also true for the new state that a daily or a creative run starts from, so the
    // event is skipped there as well as for a saved visit.
    if (!restored) game_.events.run_event(event::ENTER_SHOP);
    TutorialManager& tutorials = TutorialManager::get();
    tutorials.check_specific("shop-intro-1");
    if (game_.counters.rounds_played > 1) tutorials.check_specific("shop-reserve-1");
    if (global.is_playing_daily()) tutorials.check_specific("shop-daily-1");
    // The station is already the counter, but this call also sets the focus modes of the three
    // stations and starts the slide time.
    set_state(ShopState::Balls);
    save_run_state();
    show_cubes_button();
    if (InputManager::get().is_controller()) shop_slots_.front()->focus->grab_focus();
    focus_first_offer(*this);
    // The cast is unchecked, so nothing but a ShopLight may join this group.
    tree()->call_group(ShopLight::GROUP,
                       [](engine::Node& light) { static_cast<ShopLight&>(light).turn_on(); });
}

void ShopManager::show_cubes_button() {
    const bool cubes = !Global::get().is_playing_daily() && !game_.player_info.cubes.empty();
    cubes_button_->set_visible(cubes);
    // The button covers the icons' usual row: its centre is at 205 under the board's top and
    // theirs is at 200, so they move up to 145.
    if (cubes) board_->push_info_icons_up();
}

bool ShopManager::ticket_flying() const {
    return ticketpopup_->active;
}

void ShopManager::grant_ticket(const std::string& kind) {
    PlayerInfo& player = game_.player_info;
    // Queued before the count is raised: show_ticket_counts() subtracts what is queued, so a
    // tickets_changed sent by the setter does not show the ticket before it has flown. Any kind
    // other than "snack" counts as a cocktail ticket.
    ticket_queue_.push_back(kind);
    if (kind == "snack")
        player.set_snack_tickets(player.snack_tickets + 1);
    else
        player.set_cocktail_tickets(player.cocktail_tickets + 1);
}

void ShopManager::process_ticket_queue() {
    // A ticket starts in two steps: one call marks it as animating, and the next one launches it.
    // Its entry stays at the front of the queue through the flight, which keeps it out of the
    // shown counts.
    if (ticket_starts_next_frame_) {
        ticket_starts_next_frame_ = false;
        std::string kind = ticket_queue_.front();
        // From above the board's round line, where the round was won, to the count of its kind.
        Vec2 from = layout_.round_info - Vec2{0.0f, TICKET_RISE};
        // voucher_position() is in the sliding view's space and the popup hangs on the shop, so
        // the view's own position is added.
        Vec2 to = view_->get_position() + view_->voucher_position(kind == "cocktail");
        ticketpopup_->show_popup(from, to, kind);
        return;
    }
    if (is_animating_ticket_ || ticket_queue_.empty()) return;
    is_animating_ticket_ = true;
    ticket_starts_next_frame_ = true;
}

void ShopManager::on_ticket_done() {
    // Taken out before the counts are shown, so that the landed ticket now appears in them.
    // Clearing the flag afterwards lets the next one in the queue start.
    ticket_queue_.erase(ticket_queue_.begin());
    show_ticket_counts();
    is_animating_ticket_ = false;
}

void ShopManager::show_ticket_counts() {
    const PlayerInfo& player = game_.player_info;
    auto waiting = [this](const char* kind) {
        return static_cast<int>(std::count(ticket_queue_.begin(), ticket_queue_.end(), kind));
    };
    // With three snack tickets held and one still queued, two are shown. The bars, the counter and
    // the board get the same numbers.
    const int snacks = player.snack_tickets - waiting("snack");
    const int cocktails = player.cocktail_tickets - waiting("cocktail");
    view_->snack_vouchers->set_value(snacks);
    view_->cocktail_vouchers->set_value(cocktails);
    tapas_bar.set_count(snacks);
    cocktail_bar.set_count(cocktails);
    board_->update_tickets(snacks, cocktails);
}

// The first case that fits wins: a newly offered set comes before the last round, that before a
// loaded save, and the first visit before the result of the round. A loaded save in the last round
// is therefore greeted with "last_round".
void ShopManager::greet() {
    ShopGirl& girl = *view_->girl;
    if (!new_set_offered_.empty()) {
        ReactContext context;
        context.set = new_set_offered_;
        girl.react("new_set", context);
    } else if (game_.counters.is_last_round())
        girl.react("last_round");
    else if (loading_save_)
        girl.react("welcome_back");
    // A run that starts in the shop (a daily, a creative run) has racked no build yet: no round
    // was won or lost, and this is the first visit the player meets.
    else if (game_.counters.level_number == 1 || !game_.round.balls_spawned)
        girl.react("first_intro");
    else {
        ReactContext context;
        context.won = game_.round.round_completed;
        context.winstreak = game_.counters.winstreak;
        girl.react("round_start", context);
    }
}

void ShopManager::open_bars(int level, const RunState* saved) {
    // Only a saved visit holds the counter's offers; the state a daily or a creative run starts
    // from is new, so the bars start afresh (and the bartender greets no one back).
    if (saved && !saved->shop_balls.empty()) {
        cocktail_bar.restore_from(*saved);
        tapas_bar.restore_from(*saved);
    }
    // Done for fresh and restored bars alike, and after the restore, so these calls work on what
    // the save has put back.
    cocktail_bar.update_cocktails(level);
    cocktail_bar.set_loading_state(false);
    cocktail_bar._on_items_changed();
    tapas_bar.update_passives();
}

void ShopManager::close_shop() {
    UIManager::get().info_display().set_shop(nullptr);
    // Lowered before the items come to rest, so board_changed() no longer writes the board into
    // the build and can_select() already answers no.
    is_open_ = false;
    introt_ = 0.0;
    // The grab goes before stand_still(), so nothing is held any more when the items take their
    // rest scale.
    grabbed_ball_.reset();
    grabbed_passive_.reset();
    // While the selection still stands, so the item the pointer or the keys' focus was on lets
    // go of the hover card too.
    stand_still();
    selected_ball_.reset();
    hovered_slot_.reset();
    selected_passive_.reset();
    hovered_passive_slot_.reset();
    Global::get().set_shop_selection(false, nullptr, false);
    AudioManager::get().swap_music_to_game();
}

void ShopManager::fill_build_board() {
    PlayerInfo& player = game_.player_info;
    board_->update_info(game_.counters.level_number, player.money, player.hp);
    // While this is set board_changed() does nothing. Otherwise a board that is half emptied would
    // be written over the very build the loops below are reading.
    filling_board_ = true;
    // On a slot empty() is an action that clears it; is_empty() is the question. The slots are
    // cleared first, so refilling does not leave old balls beside the new ones.
    for (ShopSlot* slot : board_->get_slots()) slot->empty();
    for (size_t i = 0; i < board_->get_slots().size(); ++i)
        if (player.build[i]) _make_ball(player.build[i], *board_->get_slots()[i]);
    for (PassiveSlot* slot : board_->get_passive_slots()) slot->empty();
    for (size_t i = 0; i < board_->get_passive_slots().size(); ++i)
        if (player.passives[i]) make_passive(player.passives[i], *board_->get_passive_slots()[i]);
    filling_board_ = false;
}

void ShopManager::board_changed() {
    // A restored bar takes its balls before the board is filled: the build is not the board's yet.
    if (is_open_ && !filling_board_) update_player_build();
}

// Compares pointers, not contents: replacing an item in the build refills the whole board, while a
// change inside a shared item does not. The first difference is enough, since fill_build_board()
// redoes every slot. Passives are not compared.
void ShopManager::follow_build() {
    const PlayerInfo& player = game_.player_info;
    for (size_t i = 0; i < board_->get_slots().size(); ++i) {
        const ShopBall* ball = board_->get_slots()[i]->get_ball();
        if ((ball ? ball->ball_item : nullptr) != player.build[i]) {
            fill_build_board();
            return;
        }
    }
}

ShopBall& ShopManager::_make_ball(BallItemPtr item, ShopSlot& slot) {
    ShopBall& ball = get_items_container_for_slot(slot).add_child<ShopBall>(*this, std::move(item));
    // Placed in world space, because the container has its own origin, so the ball appears at its
    // slot and does not glide in from elsewhere.
    ball.set_global_position(slot.get_global_position());
    ball.set_slot(&slot);
    return ball;
}

void ShopManager::make_passive(BallItemPtr item, PassiveSlot& slot) {
    ShopPassive& passive = board_->get_items().add_child<ShopPassive>(*this, std::move(item));
    passive.set_global_position(slot.get_global_position());
    passive.set_slot(&slot);
}

void ShopManager::process(double delta) {
    if (!is_open_) return;
    _apply_layout();
    int gaia = 0;
    // Summed afresh each frame from the balls on the board, so a ball that comes or goes needs no
    // bookkeeping.
    for (ShopBall* ball : get_all()) gaia += ball->get_id_level("GAIA");
    shop_gaia_count_ = gaia;
    moving_time_ = std::max(0.0, moving_time_ - delta);
    process_ticket_queue();
    follow_build();
    // The focus is settled before the pointer is read, because read_pointer() may take the
    // pointer's place from the focused control.
    keep_focus();
    read_pointer();
    const ShopBall* selected = selected_ball_.get();
    const ShopSlot* at = selected ? selected->get_slot() : nullptr;
    // A selected ball counts as an offer only in a counter slot that carries a price; for a ball
    // of the player's own, null is passed on.
    const bool priced = at && !at->is_inventory && at->has_price;
    Global::get().set_shop_selection(priced, priced ? selected->ball_item : nullptr, false);
    if (introt_ > 0.0) {
        game_.spawner.clear_table();
        // The greeting waits for the hints that show as the shop opens.
        if (TutorialManager::get().is_free()) introt_ -= delta;
        // This happens once a visit: the next frame finds `introt_` at or below zero and skips the
        // whole block.
        if (introt_ <= 0.0) greet();
    }
    float step = static_cast<float>(VIEW_SLIDE_SHARE);
    view_->slide += (target_camera_x_ - view_->slide) * step;
    view_->set_position({view_->slide, 0.0f});
}

// Reduces mouse, touch, pad and keys to the three values the items read: where the pointer is,
// whether it was pressed and whether it was released in this frame. A mouse or a finger gives them
// directly and returns early; for a pad or the keys the focused place stands in for the pointer.
void ShopManager::read_pointer() {
    InputManager& input = InputManager::get();
    const engine::Input* in = input.input();
    pressed_ = in && in->is_action_just_pressed(actions::CLICK);
    released_ = in && in->is_action_just_released(actions::CLICK);
    engine::Gui* gui = engine::Gui::of(tree());
    // Return counts as a grab only when the focus is on one of the shop's own places, so pressing
    // it on an ordinary button does not also pick something up.
    bool accept = !input.is_controller() && in && in->is_action_just_pressed("ui_accept") && gui &&
                  dynamic_cast<ShopFocus*>(gui->get_focus_owner());
    if (accept) gui->set_focus_visible(true);
    // The arrows put the focus in view, and it stands for the pointer until the next click.
    bool keys_point = accept || (gui && gui->is_focus_visible() &&
                                 dynamic_cast<ShopFocus*>(gui->get_focus_owner()));
    if (!input.is_controller() && !keys_point) {
        pointer_ = input.pointer_world_position();
        return;
    }
    // Keys have no hold to drag with: Return picks up what the focus stands on, and the next
    // Return puts it down where the focus has gone.
    if (accept) {
        // With empty hands Return reads as a press, which try_grab() can answer; with something
        // held it reads as a release, which makes follow_pointer() drop the item.
        bool holding = grabbed_ball_ || grabbed_passive_;
        pressed_ = !holding;
        released_ = holding;
    }
    // A pad or the keys point where the focus stands; on a button, at nothing of the shop's.
    pointer_ = get_global_position() + Vec2{0.0f, -1e5f};
    for (ShopSlot* slot : shop_slots_)
        if (slot->focus->has_focus()) pointer_ = slot->focus->world_center();
    for (ShopSlot* slot : board_->get_slots())
        if (slot->focus->has_focus()) pointer_ = slot->focus->world_center();
    for (PassiveSlot* slot : board_->get_passive_slots())
        if (slot->focus->has_focus()) pointer_ = slot->focus->world_center();
    for (auto side : {CocktailBar::LEFT, CocktailBar::CENTER, CocktailBar::RIGHT})
        if (ShopFocus* f = cocktail_bar.get_slot(side).focus; f->has_focus())
            pointer_ = f->world_center();
    for (int i = 0; i < TapasBar::OFFER_COUNT; ++i)
        if (ShopFocus* f = tapas_bar.get_offer_slot(i).focus; f->has_focus())
            pointer_ = f->world_center();
    for (const SellZone* zone : {sell_zone_, &tapas_bar.get_sell_zone()})
        if (zone->focus->has_focus()) pointer_ = zone->focus->world_center();
    // The pad's B puts a held ball or snack back.
    if (in && in->is_action_just_pressed(actions::CANCEL) && (grabbed_ball_ || grabbed_passive_))
        drop();
}

// Lists the controls that belong to one station, for reach_station() to open or close to the keys.
std::vector<engine::Control*> ShopManager::focus_places(ShopState station) const {
    switch (station) {
        case ShopState::Cocktail:
            return cocktail_bar.focus_places();
        case ShopState::Tapas:
            return tapas_bar.focus_places();
        case ShopState::Balls:
            break;
    }
    // The board's slots and the play button are not listed, because they stay in view at every
    // station and remain within reach.
    std::vector<engine::Control*> places;
    for (ShopSlot* slot : shop_slots_) places.push_back(slot->focus);
    places.insert(places.end(), {sell_zone_->focus, reroll_button_, cocktail_door_, tapas_door_,
                                 creative_button_});
    return places;
}

engine::Control& ShopManager::default_focus(ShopState from) const {
    switch (state_) {
        case ShopState::Cocktail:
            return cocktail_bar.default_focus();
        case ShopState::Tapas:
            return tapas_bar.default_focus();
        case ShopState::Balls:
            break;
    }
    // Coming back from a bar puts the focus on the door that led there, so the keys go on from
    // where they left. Otherwise the first offer takes it.
    if (from == ShopState::Cocktail) return *cocktail_door_;
    if (from == ShopState::Tapas) return *tapas_door_;
    return *shop_slots_.front()->focus;
}

// Expects `state_` to hold the new station already, since both the modes and default_focus() go by
// it; `from` is the station being left.
void ShopManager::reach_station(ShopState from) {
    engine::Gui* gui = engine::Gui::of(tree());
    const engine::Control* owner = gui ? gui->get_focus_owner() : nullptr;
    bool left_behind = false;
    for (ShopState station : {ShopState::Balls, ShopState::Cocktail, ShopState::Tapas}) {
        // Off its station a control still takes a click's or the code's focus, never a key's.
        const engine::FocusMode mode =
            station == state_ ? engine::FocusMode::ALL : engine::FocusMode::CLICK;
        for (engine::Control* place : focus_places(station)) {
            place->set_focus_mode(mode);
            left_behind = left_behind || (place == owner && station != state_);
        }
    }
    // Done after the loops, when the new station's controls accept the keys' focus again. A focus
    // that was on the board or on the play button is not disturbed.
    if (left_behind) default_focus(from).grab_focus();
}

void ShopManager::keep_focus() {
    engine::Gui* gui = engine::Gui::of(tree());
    if (!gui || UIManager::get().is_popup_open()) return;
    engine::Control* owner = gui->get_focus_owner();
    if (owner && owner->is_visible_in_tree()) {
        // Remembered only when it lies within the shop, so a visible control elsewhere does not
        // become the place to return to.
        if (is_ancestor_of(*owner)) kept_focus_ = owner;
        return;
    }
    // A pointing player has no visible focus and is not given one.
    if (!gui->is_focus_visible()) return;
    // Back where the keys stood before a popup took them, while that is still there.
    engine::Control* kept = kept_focus_.get();
    // The mode is checked because reach_station() sets the controls of the other stations to
    // CLICK; a place kept from a station since left is passed over for the current default.
    if (kept && kept->is_visible_in_tree() && kept->get_focus_mode() == engine::FocusMode::ALL)
        kept->grab_focus();
    else
        default_focus(state_).grab_focus();
}

// The one gate for selection: when it answers no, ShopItem::follow_pointer() lets go of the hover.
bool ShopManager::can_select() const {
    // Nothing is touched while a mix plays.
    return is_open_ && !moving() && !ticket_flying() && !cocktail_bar.is_mixing() &&
           !UIManager::get().is_popup_open();
}

std::optional<engine::Rect2> ShopManager::speech_rect() const {
    // The one who speaks at the station in view: the bartender at his bar, else the shopkeeper.
    const DialogBox& box =
        state_ == ShopState::Cocktail ? *cocktail_bar.get_shop_boy().dialog : *view_->girl->dialog;
    if (!is_open_ || !box.is_visible_in_tree()) return std::nullopt;
    // The bubble's rectangle is in the box's own space, so the global transform turns it into the
    // bounds it covers in the world.
    return box.get_global_transform().xform_bounds(box.bubble_rect());
}

// The view moves opposite to the station it brings in. A half extent of 960 makes the step 11 *
// 180 = 1980, so the cocktail bar, which lies to the left, needs +1980 and the tapas bar -1980.
float ShopManager::station_slide(ShopState station) const {
    switch (station) {
        case ShopState::Cocktail:
            return layout_.counter_x - layout_.cocktail_x();
        case ShopState::Tapas:
            return layout_.counter_x - layout_.tapas_x();
        case ShopState::Balls:
            break;
    }
    return 0.0f;
}

void ShopManager::set_state(ShopState new_state) {
    AudioManager::get().play("slide");
    UIManager::get().suppress(SUPPRESS_TIME);
    moving_time_ = SLIDE_TIME;
    // Kept before `state_` changes, as reach_station() needs both the old station and the new one.
    const ShopState from = state_;
    state_ = new_state;
    reach_station(from);
    target_camera_x_ = station_slide(new_state);
    switch (new_state) {
        case ShopState::Balls:
            break;
        case ShopState::Cocktail:
            cocktail_bar.enter();
            break;
        case ShopState::Tapas:
            // The hint is about spending a snack ticket, so it waits for a visit to the bar with
            // at least one in hand.
            if (game_.player_info.snack_tickets > 0)
                TutorialManager::get().check_specific("passives-1");
            board_->ping_snacks(PING_SNACKS_DELAY);
            break;
    }
}

void ShopManager::open_creative_picker(bool passives) {
    UIManager& ui = UIManager::get();
    // The popup gets its game before it opens. The unchecked cast relies on the CREATIVE kind
    // being a CreativePopup.
    static_cast<CreativePopup&>(ui.popup(PopupKind::CREATIVE)).set_game(game_);
    ui.open_creative(passives);
}

void ShopManager::on_bar_left() {
    if (is_open_ && !moving() && state_ != ShopState::Balls) set_state(ShopState::Balls);
}

// Answers whether the request was taken. At the counter or in a closed shop it is not, and the
// back action is left for others to handle.
bool ShopManager::take_back() {
    if (!is_open_ || state_ == ShopState::Balls) return false;
    // While sliding or mixing the request is taken and does nothing.
    if (moving() || cocktail_bar.is_mixing()) return true;
    // When the bar cannot clear itself into the build the player stays there, yet the request
    // still counts as taken.
    if (state_ == ShopState::Cocktail && !cocktail_bar.clear_into_build()) return true;
    set_state(ShopState::Balls);
    return true;
}

// Takes a ticket without checking the count, so the caller has to make sure one is left. Listeners
// hear of the purchase before the save, so what they change in the run is saved with it.
void ShopManager::buy_passive(ShopPassive& passive) {
    PlayerInfo& player = game_.player_info;
    engine::Node2D& items = board_->get_items();
    if (passive.parent() != &items) {
        // The tapas bar slides and the board does not, so the snack changes parent; its world
        // position is carried over to keep it from jumping.
        const Vec2 world = passive.get_global_position();
        passive.reparent(items);
        passive.set_global_position(world);
    }
    player.set_snack_tickets(player.snack_tickets - 1);
    tapas_bar.note_ticket_used();
    passive_bought.emit(passive);
    save_run_state();
}

// A creative run mixes without spending tickets. Elsewhere the count stops at 0.
void ShopManager::use_cocktail_ticket() {
    if (_creative()) return;
    PlayerInfo& player = game_.player_info;
    player.set_cocktail_tickets(std::max(0, player.cocktail_tickets - 1));
}

void ShopManager::show_money() {
    board_->update_money(player_money());
    update_reroll_button();
    for (ShopSlot* slot : shop_slots_) slot->update_price();
}

// Answers whether the ball was kept; a null item or a full build gives false. In a closed shop it
// goes straight into PlayerInfo, where a negative index means there was no room, and the next
// fill_build_board() shows it. In an open one it becomes a ball in the first empty slot.
bool ShopManager::obtain_ball_to_inventory(BallItemPtr item) {
    if (!item) return false;
    if (!is_open_) return game_.player_info.add_to_build(std::move(item)) >= 0;
    for (ShopSlot* slot : board_->get_slots()) {
        if (!slot->is_empty()) continue;
        _make_ball(std::move(item), *slot);
        return true;
    }
    engine::Log::info("The build is full: %s is not kept", item->get_formatted_name());
    return false;
}

// The first gap is looked for in PlayerInfo, and set_passive() then fills it on the board or in
// PlayerInfo, whichever is in use.
bool ShopManager::obtain_passive_to_inventory(BallItemPtr item) {
    if (!item) return false;
    const auto& passives = game_.player_info.passives;
    for (size_t i = 0; i < passives.size(); ++i) {
        if (passives[i]) continue;
        set_passive(static_cast<int>(i), std::move(item));
        return true;
    }
    return false;
}

// `slot` has to be a valid index, as it is not checked. A null item empties the place; on an open
// board the old passive is cleared before the new one is made.
void ShopManager::set_passive(int slot, BallItemPtr item) {
    if (!is_open_) {
        game_.player_info.passives[static_cast<size_t>(slot)] = std::move(item);
        return;
    }
    PassiveSlot& place = *board_->get_passive_slots()[static_cast<size_t>(slot)];
    place.empty();
    if (item) make_passive(std::move(item), place);
}

std::vector<ShopBall*> ShopManager::get_all() const {
    return board_->get_balls();
}

std::vector<EventListener*> ShopManager::get_board_listeners() const {
    std::vector<ShopBall*> balls = get_all();
    return {balls.begin(), balls.end()};
}

// Answers false, having done nothing, for a listener that is not a ball of the shop.
bool ShopManager::twirl(EventListener& listener) {
    auto* ball = dynamic_cast<ShopBall*>(&listener);
    if (ball) ball->do_twirl();
    return ball != nullptr;
}

// The first slot is the rack's top corner; the answer is null while it is empty.
ShopBall* ShopManager::get_front() const {
    return board_->get_slots().front()->get_ball();
}

const std::vector<ShopSlot*>& ShopManager::get_inventory_slots() const {
    return board_->get_slots();
}

// Gives one entry per counter slot, null for an empty one, so an item's index in the list is the
// index of its slot.
std::vector<BallItemPtr> ShopManager::get_shop_ball_items() const {
    std::vector<BallItemPtr> items;
    for (const ShopSlot* slot : shop_slots_)
        items.push_back(slot->get_ball() ? slot->get_ball()->ball_item : nullptr);
    return items;
}

// The offers are saved as copies, so later changes to the live items do not reach a state already
// taken. Empty slots are saved as null to keep the positions.
void ShopManager::write_into(RunState& run) const {
    run.chosen_sets = sets_offered_;
    run.seasonal_sets = seasonal_sets_offered_;
    run.times_rerolled = times_rerolled_;
    run.times_rerolled_total = times_rerolled_total_;
    run.shop_balls.clear();
    for (const BallItemPtr& item : get_shop_ball_items())
        run.shop_balls.push_back(item ? std::make_shared<BallItem>(*item) : nullptr);
}

void ShopManager::restore_from(const RunState& run) {
    // A save without sets leaves the current ones, and if there are none ready() picks the first.
    if (!run.chosen_sets.empty()) sets_offered_ = run.chosen_sets;
    seasonal_sets_offered_ = run.seasonal_sets;
    // Negative counts from a save are read as zero.
    times_rerolled_ = std::max(0, run.times_rerolled);
    times_rerolled_total_ = std::max(0, run.times_rerolled_total);
    shop_balls_to_load_ = run.shop_balls;
    // Entries beyond the counter's slots are cut off; a shorter list stays short.
    shop_balls_to_load_.resize(std::min<size_t>(shop_balls_to_load_.size(), COUNTER_SLOTS));
}

// Copies the board into PlayerInfo, with null for the empty slots. It must run only once the board
// has been filled, or it would erase the build.
void ShopManager::update_player_build() {
    for (size_t i = 0; i < board_->get_slots().size(); ++i) {
        ShopBall* ball = board_->get_slots()[i]->get_ball();
        game_.player_info.set_build(static_cast<int>(i), ball ? ball->ball_item : nullptr);
    }
    for (size_t i = 0; i < board_->get_passive_slots().size(); ++i) {
        ShopPassive* passive = board_->get_passive_slots()[i]->get_passive();
        game_.player_info.passives[i] = passive ? passive->passive_item : nullptr;
    }
}

// Gathers the state from its parts, each writing its own share into one RunState. The build comes
// from PlayerInfo and not from the board, so the board has to be copied over beforehand if it has
// changed.
RunState ShopManager::get_run_state() const {
    RunState run;
    game_.write_into(run);
    game_.player_info.write_into(run);
    write_into(run);
    cocktail_bar.write_into(run);
    tapas_bar.write_into(run);
    return run;
}

// The copy comes first, so that both the achievements and the save see the build as it stands on
// the board.
void ShopManager::save_run_state() {
    update_player_build();
    AchievementManager::get().on_build_changed(game_.player_info.build);
    SaveManager::get().save_run_state(get_run_state());
}

void ShopManager::debug_get_tickets() {
    // Goes through the same queue as earned tickets, so the two fly one after the other.
    grant_ticket("snack");
    grant_ticket("cocktail");
}

void ShopManager::debug_move_bar() {
    cocktail_bar.update_cocktails(10);
    cocktail_bar.set_charges_left(10);
    set_state(ShopState::Cocktail);
}

void ShopManager::press_play() {
    if (!is_open_) return;
    Global::get().wisps.terminate_wisps();
    // The board is written back before the round starts, so that the round plays with the build
    // the player has just laid out.
    update_player_build();
    (void)game_.play_new_round();
}

void ShopManager::refresh_card(ShopBall& ball) {
    HoverState& hover = Global::get().hover;
    // Redone only when the card shows this very ball; a card that belongs to another object is
    // left as it is.
    if (hover.hovered_item_object.get() != &ball) return;
    hover.clear_hovered_item();
    hover.set_hovered_item(ball, ball.ball_item);
}

}  // namespace game
