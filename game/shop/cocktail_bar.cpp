#include "game/shop/cocktail_bar.h"

#include "engine/i18n/translation_server.h"
#include "game/rules/mix_rules.h"
#include "game/rules/plural_rules.h"
#include "game/rules/round_rules.h"
#include "game/run/player_info.h"
#include "game/services/audio_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/services/tutorial_manager.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"

#include <algorithm>

namespace game {

namespace {

std::string counted_line(const char* key, int n) {
    const std::string text = engine::TranslationServer::get().translate(key);
    return rules::apply_plural_forms(text, std::to_string(n));
}

}  // namespace

CocktailBar::CocktailBar(ShopManager& shop, PlayerInfo& player_info)
    : engine::Node("CocktailBar"), _shop(shop), _player_info(player_info) {}

void CocktailBar::update_cocktails(int what_round) {
    round = what_round;
    update_state();
}

void CocktailBar::update_state() {
    set_state(_player_info.cocktail_tickets > 0 ? BarState::CAN_MIX : BarState::NO_MIX);
}

void CocktailBar::_set_ingredients_enabled(bool enabled) {
    slots[LEFT].enabled = enabled;
    slots[RIGHT].enabled = enabled;
}

void CocktailBar::set_state(BarState new_state, bool force) {
    if (in_loading_state && !force) return;
    switch (new_state) {
        case BarState::NO_MIX:
            mix_button_shown = false;
            _set_ingredients_enabled(false);
            slots[CENTER].enabled = false;
            cups_shown = false;
            break;
        case BarState::CAN_MIX:
            mix_button_shown = false;
            if (!has_mixed) {
                _set_ingredients_enabled(true);
                cross_shown = is_mix_illegal();
            }
            slots[CENTER].enabled = false;
            cups_shown = true;
            break;
        case BarState::READY_TO_MIX:
            mix_button_shown = true;
            cross_shown = false;
            break;
        case BarState::MIXING:
            mix_button_shown = false;
            _set_ingredients_enabled(false);
            cross_shown = false;
            break;
        case BarState::DONE:
            _set_ingredients_enabled(false);
            slots[CENTER].enabled = true;
            cross_shown = false;
            break;
    }
    state = new_state;
}

void CocktailBar::enter() {
    if (state == BarState::NO_MIX) {
        line =
            Global::get().is_playing_daily()
                ? ""
                : counted_line("DIAL_COCKTAIL-LATER", rules::get_rounds_left_for_cocktail(round));
    } else if (state == BarState::CAN_MIX) {
        TutorialManager::get().check_specific("mix-1");
        line = counted_line("DIAL_COCKTAIL-MAKE", _player_info.cocktail_tickets);
    }
    if (has_mixed) line.clear();
    if (enter_load) {
        line = engine::TranslationServer::get().translate("DIAL_WELCOME_BACK1");
        enter_load = false;
    }
}

bool CocktailBar::can_mix() const {
    return rules::can_mix(slots[LEFT].item.get(), slots[RIGHT].item.get());
}

bool CocktailBar::is_mix_illegal() const {
    return rules::is_mix_illegal(slots[LEFT].item.get(), slots[RIGHT].item.get());
}

bool CocktailBar::is_empty() const {
    return std::none_of(slots.begin(), slots.end(), [](const Slot& s) { return s.item; });
}

bool CocktailBar::put_ingredient(SlotIndex slot, BallItemPtr item) {
    if (disabled || slot == CENTER || !item) return false;
    Slot& into = slots[slot];
    if (!into.enabled || into.item) return false;
    into.item = std::move(item);
    _on_items_changed();
    return true;
}

BallItemPtr CocktailBar::take_out(SlotIndex slot) {
    Slot& from = slots[slot];
    if (disabled || !from.enabled || !from.item) return nullptr;
    BallItemPtr item = std::move(from.item);
    from.item = nullptr;
    _on_items_changed();
    return item;
}

bool CocktailBar::take_from_build(int index) {
    // During a visit the board's balls are the build; it is written back at play.
    const std::vector<ShopSlot*>& board = _shop.get_inventory_slots();
    if (index < 0 || index >= static_cast<int>(board.size())) return false;
    ShopSlot& from = *board[static_cast<size_t>(index)];
    ShopBall* ball = from.get_ball();
    if (!ball) return false;
    for (SlotIndex slot : {LEFT, RIGHT}) {
        if (!put_ingredient(slot, ball->ball_item)) continue;
        from.empty();
        _shop.update_player_build();
        return true;
    }
    return false;
}

bool CocktailBar::return_to_build(SlotIndex slot) {
    const std::vector<ShopSlot*>& board = _shop.get_inventory_slots();
    if (std::none_of(board.begin(), board.end(), [](const ShopSlot* s) { return s->is_empty(); }))
        return false;
    BallItemPtr item = take_out(slot);
    if (!item || !_shop.obtain_ball_to_inventory(std::move(item))) return false;
    _shop.update_player_build();
    return true;
}

void CocktailBar::mix_now() {
    if (state != BarState::READY_TO_MIX) return;
    _on_mix_pressed();
    empty_ingredients();
    _on_mix_finished();
}

void CocktailBar::_on_items_changed() {
    if (in_loading_state) return;
    if (state == BarState::CAN_MIX || state == BarState::READY_TO_MIX)
        set_state(can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX);
    if (!is_empty()) {
        update_can_leave.emit(false);
        return;
    }
    has_mixed = false;
    update_can_leave.emit(true);
    if (state == BarState::DONE) update_state();
}

void CocktailBar::_on_mix_pressed() {
    if (disabled || state != BarState::READY_TO_MIX) return;
    set_state(BarState::MIXING);
    _try_mix();
    mixed.emit(slots[CENTER].item);
    mixing_started.emit();
}

void CocktailBar::_try_mix() {
    _set_ingredients_enabled(false);
    shaking = true;
    has_mixed = true;
    result_hidden = true;
    const BallItem& left = *slots[LEFT].item;
    const BallItem& right = *slots[RIGHT].item;
    slots[CENTER].item = BallDatabase::get().make_mixed_item(rules::get_mix_recipe(left, right));
    AudioManager::get().play("mix_balls");
    if (!Global::get().creative_run)
        _player_info.set_cocktail_tickets(std::max(0, _player_info.cocktail_tickets - 1));
    update_state();
    enter();
}

void CocktailBar::empty_ingredients() {
    slots[LEFT].item = nullptr;
    slots[RIGHT].item = nullptr;
    result_hidden = false;
    _on_items_changed();
}

void CocktailBar::_on_mix_finished() {
    shaking = false;
    update_state();
    set_state(BarState::DONE);
    SaveManager::get().save_run_state();
}

std::vector<BallItemPtr> CocktailBar::get_slot_state() const {
    return {slots[LEFT].item, slots[CENTER].item, slots[RIGHT].item};
}

void CocktailBar::load_bar(const std::vector<BallItemPtr>& slot_state) {
    enter_load = true;
    for (size_t i = 0; i < slot_state.size() && i < slots.size(); ++i)
        if (slot_state[i]) slots[i].item = slot_state[i];
    set_state(derive_state(), true);
    _on_items_changed();
}

BarState CocktailBar::derive_state() const {
    if (slots[CENTER].item) return BarState::DONE;
    if (_player_info.cocktail_tickets <= 0) return BarState::NO_MIX;
    return can_mix() ? BarState::READY_TO_MIX : BarState::CAN_MIX;
}

void CocktailBar::set_charges_spent(int value) {
    charges_spent = value;
    update_cocktails(round);
}

void CocktailBar::disable_cocktail_bar() {
    disabled = true;
}

}  // namespace game
