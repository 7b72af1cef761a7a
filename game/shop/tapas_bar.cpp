#include "game/shop/tapas_bar.h"

#include "engine/core/random.h"
#include "game/data/run_state.h"
#include "game/rules/seed_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/shop/shop_manager.h"

#include <algorithm>

namespace game {

TapasBar::TapasBar(ShopManager& shop, GameManager& game)
    : engine::Node("TapasBar"), shop_(shop), game_(game) {}

void TapasBar::update_passives() {
    offers_ = {};
    if (!creative_ && game_.player_info.snack_tickets > 0)
        restock_passives(true);
    else
        passives_to_load_.clear();
}

void TapasBar::restock_passives(bool override_seed) {
    offers_ = {};
    if (!passives_to_load_.empty()) {
        for (size_t i = 0; i < offers_.size() && i < passives_to_load_.size(); ++i)
            offers_[i] = passives_to_load_[i];
    } else {
        draw_offers(override_seed);
    }
    for (const BallItemPtr& offer : offers_)
        if (offer) AchievementManager::get().mark_ball_as_seen(*offer);
    passives_to_load_.clear();
}

void TapasBar::draw_offers(bool override_seed) {
    const Global& global = Global::get();
    if (!override_seed)
        engine::Random::shared().seed(rules::seed_with_offset(
            global.seed(), int64_t{game_.counters.level_number} + snack_tickets_used_));
    BallDatabase::SnackDraw draw;
    for (const BallItemPtr& held : game_.player_info.passives)
        if (held && held->data) draw.excluded_ids.push_back(held->data->id);
    draw.offered_sets = shop_.sets_offered;
    draw.level = game_.counters.level_number;
    draw.extra_sets_revealed = shop_.has_extra_sets() && shop_.sets_offered.size() >= 3;
    offers_ = BallDatabase::get().get_three_passives(std::move(draw));
}

std::vector<BallItemPtr> TapasBar::get_shop_passive_items() const {
    return {offers_.begin(), offers_.end()};
}

void TapasBar::write_into(RunState& state) const {
    state.snack_tickets_used = snack_tickets_used_;
    for (const BallItemPtr& item : get_shop_passive_items())
        state.shop_passives.push_back(item ? std::make_shared<BallItem>(*item) : nullptr);
}

void TapasBar::restore_from(const RunState& state) {
    snack_tickets_used_ = state.snack_tickets_used;
    passives_to_load_ = state.shop_passives;
}

void TapasBar::setup_creative() {
    creative_ = true;
    offers_ = {};
    passives_to_load_.clear();
}

void TapasBar::disable_tapas_bar() {
    disabled_ = true;
    offers_ = {};
}

int TapasBar::first_free_passive_slot() const {
    const auto& slots = game_.player_info.passives;
    auto it = std::find(slots.begin(), slots.end(), nullptr);
    return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

bool TapasBar::has_offers() const {
    return std::any_of(offers_.begin(), offers_.end(), [](const BallItemPtr& o) { return o; });
}

bool TapasBar::buy_passive(int offer, int passive_slot) {
    PlayerInfo& player = game_.player_info;
    if (disabled_ || offer < 0 || offer >= OFFER_COUNT || !offers_[offer]) return false;
    if (passive_slot < 0 || passive_slot >= PlayerInfo::MAX_PASSIVES) return false;
    if (player.passives[passive_slot] || player.snack_tickets <= 0) return false;
    shop_.set_passive(passive_slot, std::move(offers_[offer]));
    offers_ = {};
    player.set_snack_tickets(player.snack_tickets - 1);
    ++snack_tickets_used_;
    passive_bought.emit(passive_slot);
    if (player.snack_tickets > 0) restock_passives();
    SaveManager::get().save_run_state(shop_.get_run_state());
    return true;
}

}  // namespace game
