/*
 * Runs a mix from the two ingredient slots to the finished ball in the middle slot, driven by one
 * state value that sets which slots are open and which button shows. Slot signals lead to
 * _on_items_changed, which moves between CAN_MIX and READY_TO_MIX and locks the way out. A mix
 * calls try_mix, then empty_ingredients, then _on_mix_finished, either spaced out by the
 * animation's signals or back to back in mix_now. The ticket count in PlayerInfo is read afresh
 * whenever the state is worked out, and has_mixed_ keeps the ingredient slots shut until the bar
 * is empty again.
 */
#include "game/shop/cocktail_bar.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/data/run_state.h"
#include "game/rules/mix_rules.h"
#include "game/rules/plural_rules.h"
#include "game/rules/round_rules.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/shop/mixing_animation.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_boy.h"
#include "game/shop/shop_focus.h"
#include "game/shop/shop_layout.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/shop/voucher_picture.h"
#include "game/table/table_text.h"
#include "game/ui/custom_button.h"
#include "game/ui/tutorial_manager.h"

#include <algorithm>
#include <optional>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

/// The mix button stands on the bar's front, under the result slot.
constexpr float MIX_BUTTON_DROP = 100.0f;
constexpr Vec2 MIX_BUTTON_SIZE{180.0f, 64.0f};
/// The ticket count stands right of the bar's sign.
constexpr Vec2 COUNT_FROM_SIGN{230.0f, 0.0f};
constexpr float SIGN_RISE = 325.0f;
constexpr float BACK_WIDENING = 40.0f;

// Translates the key first and only then applies the plural forms, so each language's own text
// carries the forms that n chooses from.
std::string counted_line(const char* key, int n) {
    const std::string text = engine::TranslationServer::get().translate(key);
    return rules::apply_plural_forms(text, std::to_string(n));
}

// The pivot is half the size, so it has to be set again whenever the rect changes.
void place(CustomButton& button, const engine::Rect2& rect) {
    button.set_rect(rect);
    button.set_pivot_offset(rect.size * 0.5f);
}

}  // namespace

CocktailBar::CocktailBar(ShopManager& shop, PlayerInfo& player_info)
    : engine::Node2D("CocktailBar"), shop_(shop), player_info_(player_info) {
    shop_boy_ = &add_child<ShopBoy>();
    shop_boy_->set_z_index(-1);
    static constexpr const char* NAMES[] = {"SlotLeft", "SlotCenter", "SlotRight"};
    for (int i = 0; i < 3; ++i) {
        ShopSlot& slot =
            add_child<ShopSlot>(shop, /*is_inventory=*/true, /*has_price=*/false, NAMES[i]);
        slot.set_white = true;
        slot.disable_slot();
        // The loop index doubles as the SlotIndex: 0 is LEFT, 1 CENTER, 2 RIGHT. NAMES and the
        // enum must keep the same order.
        slots_[static_cast<size_t>(i)] = &slot;
    }
    for (SlotIndex side : {LEFT, RIGHT}) {
        slots_[side]->drop_item.connect(this, [this] { _on_items_changed(); });
        slots_[side]->remove_item.connect(this, [this] { _on_items_changed(); });
    }
    // The result slot reports only removals: its ball is put there by try_mix or load_bar, which
    // set the state themselves.
    slots_[CENTER]->remove_item.connect(this, [this] { _on_items_changed(); });
    items_ = &add_child<engine::Node2D>("Items");
    mix_button_ = &add_child<CustomButton>("UI_MIX", Colors::PRESETS::PURPLE);
    mix_button_->hide();
    mix_button_->pressed.connect(this, [this] { _on_mix_pressed(); });
    move_button_right_ = &add_child<CustomButton>("UI_TO_COUNTER", Colors::PRESETS::YELLOW);
    move_button_right_->pressed.connect(this, [this] { leave.emit(); });
    mix_animation_ = &add_child<MixingAnimation>();
    mix_animation_->gathered.connect(this, [this] { empty_ingredients(); });
    mix_animation_->finished.connect(this, [this] { _on_mix_finished(); });
}

void CocktailBar::apply_layout(const ShopLayout& layout) {
    // The layout gives positions for the counter station; adding this shift carries the same
    // arrangement over to the bar.
    const Vec2 shift{layout.cocktail_x() - layout.counter_x, 0.0f};
    constexpr SlotIndex ORDER[] = {LEFT, CENTER, RIGHT};
    for (size_t i = 0; i < 3; ++i) slots_[ORDER[i]]->set_position(layout.offers[i] + shift);
    shop_boy_->set_position(layout.shopkeeper + shift);
    // The button is centred on this point, so with a drop of 100 and a height of 64 it spans 68 to
    // 132 below the middle slot.
    const Vec2 mix_at = layout.offers[1] + shift + Vec2{0.0f, MIX_BUTTON_DROP};
    place(*mix_button_, {mix_at - MIX_BUTTON_SIZE * 0.5f, MIX_BUTTON_SIZE});
    // Back toward the counter, where the counter has its door to the tapas bar.
    engine::Rect2 back = layout.tapas_door;
    back.position += shift;
    // Its caption is longer than the door's: it grows leftward, away from the view's edge.
    back.position.x -= BACK_WIDENING;
    // Widening by what the left edge moved keeps the right edge fixed: a door at x 500, 120 wide,
    // becomes x 460, 160 wide, and both end at 620.
    back.size.x += BACK_WIDENING;
    place(*move_button_right_, back);
}

void CocktailBar::update_cocktails(int what_round) {
    round_ = what_round;
    update_state();
}

void CocktailBar::update_state() {
    set_state(player_info_.cocktail_tickets > 0 ? BarState::CAN_MIX : BarState::NO_MIX);
}

void CocktailBar::set_ingredients_enabled(bool enabled) {
    for (SlotIndex side : {LEFT, RIGHT}) {
        if (enabled)
            slots_[side]->enable_slot();
        else
            slots_[side]->disable_slot();
    }
}

void CocktailBar::set_center_enabled(bool enabled) {
    if (enabled)
        slots_[CENTER]->enable_slot();
    else
        slots_[CENTER]->disable_slot();
}

// Each case changes only what it names and leaves the rest as the previous state had it.
// READY_TO_MIX opens no slots, so it relies on CAN_MIX having opened them, and DONE does not touch
// the cups.
void CocktailBar::set_state(BarState new_state, bool force) {
    if (in_loading_state_ && !force) return;
    switch (new_state) {
        case BarState::NO_MIX:
            mix_button_->hide();
            set_ingredients_enabled(false);
            set_center_enabled(false);
            cups_shown_ = false;
            break;
        case BarState::CAN_MIX:
            mix_button_->hide();
            // While a mix is under way or its ball still waits, a remaining ticket brings the bar
            // here too; without this test the ingredient slots would reopen too early.
            if (!has_mixed_) {
                set_ingredients_enabled(true);
                cross_shown_ = is_mix_illegal();
            }
            set_center_enabled(false);
            cups_shown_ = true;
            break;
        case BarState::READY_TO_MIX:
            mix_button_->show();
            cross_shown_ = false;
            break;
        case BarState::MIXING:
            mix_button_->hide();
            set_ingredients_enabled(false);
            cross_shown_ = false;
            break;
        case BarState::DONE:
            set_ingredients_enabled(false);
            set_center_enabled(true);
            cross_shown_ = false;
            break;
    }
    state_ = new_state;
}

void CocktailBar::say(std::string line) {
    line_ = std::move(line);
    if (line_.empty())
        shop_boy_->react_none();
    else
        shop_boy_->set_text(line_);
}

void CocktailBar::enter() {
    // No value means the bartender's current line stays, while an empty string clears it. The
    // later checks override the earlier ones: a finished mix silences him, and the greeting after
    // a load wins over both.
    std::optional<std::string> line;
    if (state_ == BarState::NO_MIX) {
        line =
            Global::get().is_playing_daily()
                ? ""
                : counted_line("DIAL_COCKTAIL-LATER", rules::get_rounds_left_for_cocktail(round_));
    } else if (state_ == BarState::CAN_MIX) {
        TutorialManager::get().check_specific("mix-1");
        line = counted_line("DIAL_COCKTAIL-MAKE", player_info_.cocktail_tickets);
    }
    if (has_mixed_) line = "";
    if (enter_load_) {
        line = engine::TranslationServer::get().translate("DIAL_WELCOME_BACK1");
        // Cleared on use, so the greeting is given once for each load.
        enter_load_ = false;
    }
    if (line) say(*line);
}

BallItemPtr CocktailBar::item_in(SlotIndex slot) const {
    const ShopBall* ball = slots_[slot]->get_ball();
    return ball ? ball->ball_item : nullptr;
}

// An empty slot is passed on as null, so the rule functions also decide the cases of one ball or
// none.
bool CocktailBar::can_mix() const {
    return rules::can_mix(item_in(LEFT).get(), item_in(RIGHT).get());
}

bool CocktailBar::is_mix_illegal() const {
    return rules::is_mix_illegal(item_in(LEFT).get(), item_in(RIGHT).get());
}

bool CocktailBar::is_mix_button_shown() const {
    return mix_button_->is_visible();
}

bool CocktailBar::is_empty() const {
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const ShopSlot* s) { return s->is_empty(); });
}

// Asks the animation and not state_, because try_mix calls update_state and so has already left
// MIXING by the time the animation starts.
bool CocktailBar::is_mixing() const {
    return mix_animation_->is_running();
}

std::vector<engine::Control*> CocktailBar::focus_places() const {
    return {slots_[LEFT]->focus, slots_[CENTER]->focus, slots_[RIGHT]->focus, mix_button_,
            move_button_right_};
}

engine::Control& CocktailBar::default_focus() const {
    if (!slots_[CENTER]->is_empty()) return *slots_[CENTER]->focus;
    // The left slot's lock speaks for both ingredient slots, since set_ingredients_enabled
    // switches them together.
    if (!slots_[LEFT]->disabled_slot) return *slots_[LEFT]->focus;
    return *move_button_right_;
}

// Takes the lowest-numbered empty slot, or gives null when the build is full.
ShopSlot* CocktailBar::first_free_build_slot() const {
    for (ShopSlot* slot : shop_.get_inventory_slots())
        if (slot->is_empty()) return slot;
    return nullptr;
}

bool CocktailBar::take_from_build(int index) {
    const std::vector<ShopSlot*>& board = shop_.get_inventory_slots();
    if (disabled_ || index < 0 || index >= static_cast<int>(board.size())) return false;
    ShopBall* ball = board[static_cast<size_t>(index)]->get_ball();
    if (!ball) return false;
    for (SlotIndex side : {LEFT, RIGHT}) {
        ShopSlot& into = *slots_[side];
        // The left slot is tried first; a locked or filled one is passed over, so nothing can be
        // added during a mix.
        if (into.disabled_slot || !into.is_empty()) continue;
        ball->set_slot(&into);
        return true;
    }
    return false;
}

bool CocktailBar::return_to_build(SlotIndex slot) {
    ShopBall* ball = slots_[slot]->get_ball();
    ShopSlot* room = first_free_build_slot();
    // The slot's lock counts here too: ingredients stay put once a mix begins, and the result
    // stays until DONE opens its slot.
    if (disabled_ || !ball || !room || slots_[slot]->disabled_slot) return false;
    ball->set_slot(room);
    return true;
}

// Goes past the slot locks, unlike return_to_build, and is held back only by a running animation.
// Room is looked up again for each ball because the previous one may have taken it. With one free
// build slot and two balls, one moves, the other stays and the answer is false.
bool CocktailBar::clear_into_build() {
    if (is_mixing()) return false;
    for (ShopSlot* slot : slots_) {
        ShopBall* ball = slot->get_ball();
        ShopSlot* room = first_free_build_slot();
        if (ball && room) ball->set_slot(room);
    }
    return is_empty();
}

void CocktailBar::_on_items_changed() {
    if (in_loading_state_) return;
    // Other states are left alone, so emptying the slots cannot bring back the mix button once the
    // bar is DONE. Setting CAN_MIX again is not idle: it works out the cross anew for the balls
    // now lying there.
    if (state_ == BarState::CAN_MIX || state_ == BarState::READY_TO_MIX)
        set_state(can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX);
    if (!is_empty()) {
        move_button_right_->set_disabled(true);
        update_can_leave.emit(false);
        return;
    }
    // Must come before update_state below: with the flag still set, CAN_MIX would leave the
    // ingredient slots locked after the mixed ball is taken.
    has_mixed_ = false;
    move_button_right_->set_disabled(false);
    update_can_leave.emit(true);
    if (state_ == BarState::DONE) update_state();
}

ShopBall& CocktailBar::make_ball(BallItemPtr item, ShopSlot& slot) {
    ShopBall& ball = items_->add_child<ShopBall>(shop_, std::move(item));
    // Set in global terms because the ball is a child of items_ and not of the slot.
    ball.set_global_position(slot.get_global_position());
    ball.set_slot(&slot);
    return ball;
}

void CocktailBar::_on_mix_pressed() {
    if (disabled_ || state_ != BarState::READY_TO_MIX || is_mixing()) return;
    ShopBall* left = slots_[LEFT]->get_ball();
    ShopBall* right = slots_[RIGHT]->get_ball();
    // The button goes as the mix starts; the keys wait where the mixed ball comes.
    if (mix_button_->has_focus()) slots_[CENTER]->focus->grab_focus();
    // Hides the mix button, which is why the focus was moved off it first.
    set_state(BarState::MIXING);
    try_mix();
    // Comes after try_mix, which creates the ball in the middle slot that is dereferenced here.
    // The ingredients are still in their slots and go when the animation signals gathered.
    mix_animation_->start(*left, *right, *slots_[CENTER]->get_ball());
}

// Keeps the order of the animated mix: the result is made, the ingredients are emptied, then the
// bar is finished.
void CocktailBar::mix_now() {
    if (disabled_ || state_ != BarState::READY_TO_MIX || is_mixing()) return;
    set_state(BarState::MIXING);
    try_mix();
    empty_ingredients();
    _on_mix_finished();
}

// Needs a ball in both ingredient slots, as both items are dereferenced unchecked; the callers
// ensure it by requiring READY_TO_MIX.
void CocktailBar::try_mix() {
    set_ingredients_enabled(false);
    shop_boy_->shake();
    has_mixed_ = true;
    const BallItemPtr left = item_in(LEFT);
    const BallItemPtr right = item_in(RIGHT);
    BallItemPtr made = BallDatabase::get().make_mixed_item(rules::get_mix_recipe(*left, *right));
    // The mixed ball waits unseen in the result slot until the ingredients have met.
    make_ball(made, *slots_[CENTER]).hide();
    AchievementManager::get().on_mix_obtained(left->data->id, right->data->id);
    AudioManager::get().play("mix_balls");
    shop_.use_cocktail_ticket();
    // Follows the use of the ticket so that the new count decides. The state becomes CAN_MIX or
    // NO_MIX while the animation plays, and enter then clears the bartender's line because
    // has_mixed_ is set.
    update_state();
    enter();
    mixed.emit(made);
}

void CocktailBar::empty_ingredients() {
    slots_[LEFT]->empty();
    slots_[RIGHT]->empty();
    if (ShopBall* made = slots_[CENTER]->get_ball()) made->show();
}

void CocktailBar::_on_mix_finished() {
    // Run before DONE to bring the cups in line with the tickets left, since DONE itself does not
    // set them.
    update_state();
    set_state(BarState::DONE);
    shop_.on_cocktail_made();
}

void CocktailBar::write_into(RunState& run) const {
    run.cocktail_charges_spent = charges_spent_;
    // Empty slots are stored as null so that the position tells left, result and right apart.
    // Entries are appended, so the list must be empty beforehand.
    for (const BallItemPtr& item : get_slot_state())
        run.cocktail_bar_items.push_back(item ? std::make_shared<BallItem>(*item) : nullptr);
}

void CocktailBar::restore_from(const RunState& run) {
    // Must precede the loading flag: the refresh it triggers opens or locks the slots by ticket
    // count, and set_state would ignore it once loading.
    set_charges_spent(run.cocktail_charges_spent);
    in_loading_state_ = true;
    load_bar(run.cocktail_bar_items);
}

std::vector<BallItemPtr> CocktailBar::get_slot_state() const {
    return {item_in(LEFT), item_in(CENTER), item_in(RIGHT)};
}

void CocktailBar::load_bar(const std::vector<BallItemPtr>& slot_state) {
    enter_load_ = true;
    // Saved as left, result, right.
    constexpr SlotIndex SAVED_ORDER[] = {LEFT, CENTER, RIGHT};
    // Copes with a shorter or longer list than three, and a slot that already holds a ball keeps
    // it.
    for (size_t i = 0; i < slot_state.size() && i < 3; ++i) {
        ShopSlot& slot = *slots_[SAVED_ORDER[i]];
        if (slot_state[i] && slot.is_empty()) make_ball(slot_state[i], slot);
    }
    // Forced, because restore_from has already set the loading flag that blocks ordinary changes.
    set_state(derive_state(), true);
    _on_items_changed();
}

BarState CocktailBar::derive_state() const {
    // The result is checked before the tickets: its ticket was spent when the mix began, so a
    // waiting ball means DONE even with none left.
    if (!slots_[CENTER]->is_empty()) return BarState::DONE;
    if (player_info_.cocktail_tickets <= 0) return BarState::NO_MIX;
    return can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX;
}

void CocktailBar::set_charges_spent(int value) {
    charges_spent_ = value;
    // Passes the stored round back in, just to refresh the state; the refresh depends on the
    // tickets held, not on this number.
    update_cocktails(round_);
}

void CocktailBar::disable_cocktail_bar() {
    // Hiding alone would not stop calls made from code, so the mixing and single-ball moves test
    // this flag. Nothing in the class clears it again.
    disabled_ = true;
    hide();
    set_process_mode(engine::ProcessMode::DISABLED);
}

void CocktailBar::process(double) {
    // Worked out from the base scale each time, so the pulse cannot drift.
    cross_scale_ = CROSS_SCALE + 0.05f * static_cast<float>(Global::get().global_sin());
}

void CocktailBar::draw(engine::Renderer& r) {
    const Vec2 left = slots_[LEFT]->get_position();
    const Vec2 right = slots_[RIGHT]->get_position();
    if (cups_shown_) {
        // A row of cups on the bar, beyond the slots.
        for (int i = 0; i < 3; ++i) {
            // The cups stand 90, 124 and 158 to the right of the right slot.
            const Vec2 cup = right + Vec2{90.0f + i * 34.0f, 14.0f};
            Vec2 glass[4] = {cup + Vec2{-13, -30}, cup + Vec2{13, -30}, cup + Vec2{4, 0},
                             cup + Vec2{-4, 0}};
            r.draw_polygon(glass, Color(0.85f, 0.92f, 1.0f, 0.55f));
            r.draw_line(cup, cup + Vec2{0, 14}, Color(0.85f, 0.92f, 1.0f, 0.7f), 3.0f);
            r.draw_line(cup + Vec2{-9, 14}, cup + Vec2{9, 14}, Color(0.85f, 0.92f, 1.0f, 0.7f),
                        3.0f);
        }
    }
    if (cross_shown_) {
        const Vec2 mid = (left + right) * 0.5f;
        const float arm = 90.0f * cross_scale_;
        const Color red = Color::from_rgba8(0xe0, 0x3a, 0x3a, 0xdd);
        r.draw_line(mid + Vec2{-arm, -arm}, mid + Vec2{arm, arm}, red, 14.0f * cross_scale_);
        r.draw_line(mid + Vec2{-arm, arm}, mid + Vec2{arm, -arm}, red, 14.0f * cross_scale_);
    }
    if (shown_count_ > 0) {
        // This lies 230 right of and 325 above the middle slot; the ticket picture goes 20 further
        // right and the number 26 to the left. The number is whatever set_count last gave, not the
        // ticket count itself.
        const Vec2 at = slots_[CENTER]->get_position() + Vec2{0.0f, -SIGN_RISE} + COUNT_FROM_SIGN;
        VoucherPicture::draw(r, engine::Transform2D::make(at + Vec2{20.0f, 0.0f}, 0.0f, {1, 1}),
                             true);
        TableText::draw_centered(r, std::to_string(shown_count_), at - Vec2{26.0f, 0.0f}, 28,
                                 Color::white());
    }
}

}  // namespace game
