#include "game/shop/cocktail_bar.h"

#include "engine/i18n/translation_server.h"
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
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/ui/tutorial_manager.h"

#include <algorithm>

namespace game {

namespace {

std::string counted_line(const char* key, int n) {
    const std::string text = engine::TranslationServer::get().translate(key);
    return rules::apply_plural_forms(text, std::to_string(n));
}

}  // namespace

CocktailBar::CocktailBar(ShopManager& shop, PlayerInfo& player_info)
    : engine::Node("CocktailBar"), shop_(shop), player_info_(player_info) {}

void CocktailBar::update_cocktails(int what_round) {
    round_ = what_round;
    update_state();
}

void CocktailBar::update_state() {
    set_state(player_info_.cocktail_tickets > 0 ? BarState::CAN_MIX : BarState::NO_MIX);
}

void CocktailBar::set_ingredients_enabled(bool enabled) {
    slots_[LEFT].enabled = enabled;
    slots_[RIGHT].enabled = enabled;
}

void CocktailBar::set_state(BarState new_state, bool force) {
    if (in_loading_state_ && !force) return;
    switch (new_state) {
        case BarState::NO_MIX:
            mix_button_shown_ = false;
            set_ingredients_enabled(false);
            slots_[CENTER].enabled = false;
            cups_shown_ = false;
            break;
        case BarState::CAN_MIX:
            mix_button_shown_ = false;
            if (!has_mixed_) {
                set_ingredients_enabled(true);
                cross_shown_ = is_mix_illegal();
            }
            slots_[CENTER].enabled = false;
            cups_shown_ = true;
            break;
        case BarState::READY_TO_MIX:
            mix_button_shown_ = true;
            cross_shown_ = false;
            break;
        case BarState::MIXING:
            mix_button_shown_ = false;
            set_ingredients_enabled(false);
            cross_shown_ = false;
            break;
        case BarState::DONE:
            set_ingredients_enabled(false);
            slots_[CENTER].enabled = true;
            cross_shown_ = false;
            break;
    }
    state_ = new_state;
}

void CocktailBar::enter() {
    if (state_ == BarState::NO_MIX) {
        line_ =
            Global::get().is_playing_daily()
                ? ""
                : counted_line("DIAL_COCKTAIL-LATER", rules::get_rounds_left_for_cocktail(round_));
    } else if (state_ == BarState::CAN_MIX) {
        TutorialManager::get().check_specific("mix-1");
        line_ = counted_line("DIAL_COCKTAIL-MAKE", player_info_.cocktail_tickets);
    }
    if (has_mixed_) line_.clear();
    if (enter_load_) {
        line_ = engine::TranslationServer::get().translate("DIAL_WELCOME_BACK1");
        enter_load_ = false;
    }
}

bool CocktailBar::can_mix() const {
    return rules::can_mix(slots_[LEFT].item.get(), slots_[RIGHT].item.get());
}

bool CocktailBar::is_mix_illegal() const {
    return rules::is_mix_illegal(slots_[LEFT].item.get(), slots_[RIGHT].item.get());
}

bool CocktailBar::is_empty() const {
    return std::none_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.item; });
}

bool CocktailBar::put_ingredient(SlotIndex slot, BallItemPtr item) {
    if (disabled_ || slot == CENTER || !item) return false;
    Slot& into = slots_[slot];
    if (!into.enabled || into.item) return false;
    into.item = std::move(item);
    _on_items_changed();
    return true;
}

BallItemPtr CocktailBar::take_out(SlotIndex slot) {
    Slot& from = slots_[slot];
    if (disabled_ || !from.enabled || !from.item) return nullptr;
    BallItemPtr item = std::move(from.item);
    from.item = nullptr;
    _on_items_changed();
    return item;
}

bool CocktailBar::take_from_build(int index) {
    // During a visit the board's balls are the build; it is written back at play.
    const std::vector<ShopSlot*>& board = shop_.get_inventory_slots();
    if (index < 0 || index >= static_cast<int>(board.size())) return false;
    ShopSlot& from = *board[static_cast<size_t>(index)];
    ShopBall* ball = from.get_ball();
    if (!ball) return false;
    for (SlotIndex slot : {LEFT, RIGHT}) {
        if (!put_ingredient(slot, ball->ball_item)) continue;
        from.empty();
        shop_.update_player_build();
        return true;
    }
    return false;
}

bool CocktailBar::return_to_build(SlotIndex slot) {
    const std::vector<ShopSlot*>& board = shop_.get_inventory_slots();
    if (std::none_of(board.begin(), board.end(), [](const ShopSlot* s) { return s->is_empty(); }))
        return false;
    BallItemPtr item = take_out(slot);
    if (!item || !shop_.obtain_ball_to_inventory(std::move(item))) return false;
    shop_.update_player_build();
    return true;
}

void CocktailBar::mix_now() {
    if (state_ != BarState::READY_TO_MIX) return;
    _on_mix_pressed();
    empty_ingredients();
    _on_mix_finished();
}

void CocktailBar::_on_items_changed() {
    if (in_loading_state_) return;
    if (state_ == BarState::CAN_MIX || state_ == BarState::READY_TO_MIX)
        set_state(can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX);
    if (!is_empty()) {
        update_can_leave.emit(false);
        return;
    }
    has_mixed_ = false;
    update_can_leave.emit(true);
    if (state_ == BarState::DONE) update_state();
}

void CocktailBar::_on_mix_pressed() {
    if (disabled_ || state_ != BarState::READY_TO_MIX) return;
    set_state(BarState::MIXING);
    try_mix();
    mixed.emit(slots_[CENTER].item);
    mixing_started.emit();
}

void CocktailBar::try_mix() {
    set_ingredients_enabled(false);
    shaking_ = true;
    has_mixed_ = true;
    result_hidden_ = true;
    const BallItem& left = *slots_[LEFT].item;
    const BallItem& right = *slots_[RIGHT].item;
    slots_[CENTER].item = BallDatabase::get().make_mixed_item(rules::get_mix_recipe(left, right));
    AchievementManager::get().on_mix_obtained(left.data->id, right.data->id);
    AudioManager::get().play("mix_balls");
    if (!Global::get().creative_run())
        player_info_.set_cocktail_tickets(std::max(0, player_info_.cocktail_tickets - 1));
    update_state();
    enter();
}

void CocktailBar::empty_ingredients() {
    slots_[LEFT].item = nullptr;
    slots_[RIGHT].item = nullptr;
    result_hidden_ = false;
    _on_items_changed();
}

void CocktailBar::_on_mix_finished() {
    shaking_ = false;
    update_state();
    set_state(BarState::DONE);
    SaveManager::get().save_run_state(shop_.get_run_state());
}

void CocktailBar::write_into(RunState& run) const {
    run.cocktail_charges_spent = charges_spent_;
    for (const BallItemPtr& item : get_slot_state())
        run.cocktail_bar_items.push_back(item ? std::make_shared<BallItem>(*item) : nullptr);
}

void CocktailBar::restore_from(const RunState& run) {
    set_charges_spent(run.cocktail_charges_spent);
    in_loading_state_ = true;
    load_bar(run.cocktail_bar_items);
}

std::vector<BallItemPtr> CocktailBar::get_slot_state() const {
    return {slots_[LEFT].item, slots_[CENTER].item, slots_[RIGHT].item};
}

void CocktailBar::load_bar(const std::vector<BallItemPtr>& slot_state) {
    enter_load_ = true;
    for (size_t i = 0; i < slot_state.size() && i < slots_.size(); ++i)
        if (slot_state[i]) slots_[i].item = slot_state[i];
    set_state(derive_state(), true);
    _on_items_changed();
}

BarState CocktailBar::derive_state() const {
    if (slots_[CENTER].item) return BarState::DONE;
    if (player_info_.cocktail_tickets <= 0) return BarState::NO_MIX;
    return can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX;
}

void CocktailBar::set_charges_spent(int value) {
    charges_spent_ = value;
    update_cocktails(round_);
}

void CocktailBar::disable_cocktail_bar() {
    disabled_ = true;
}

}  // namespace game
