/*
 * Each frame `process` looks for a shop visit it has not yet served, held off while a popup is up,
 * and then does all its trading in one call. Snacks are bought first and cocktails mixed second,
 * each step repeating until it reports false. The steps reread the bars and the build on every
 * pass, so the only state kept is the number of the last visit served.
 */
#include "game/app/auto_bartender.h"

#include "game/rules/mix_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/shop/cocktail_bar.h"
#include "game/shop/shop_manager.h"
#include "game/shop/tapas_bar.h"
#include "game/ui/ui_manager.h"

#include <optional>
#include <utility>

namespace game {

AutoBartender::AutoBartender(GameManager& game) : engine::Node("AutoBartender"), game_(game) {}

void AutoBartender::process(double) {
    const ShopManager& shop = ShopManager::of(game_);
    if (!game_.round.in_shop || game_.round.game_ended || !shop.is_open() ||
        visit_done_ == shop.get_visits() || UIManager::get().is_popup_open())
        return;
    // Set before the trading, so later frames of this visit return early even when nothing could
    // be bought or mixed.
    visit_done_ = shop.get_visits();
    use_bars();
}

void AutoBartender::use_bars() {
    ShopManager::of(game_).update_player_build();
    while (take_snack()) {
    }
    while (_mix()) {
    }
}

bool AutoBartender::take_snack() {
    TapasBar& bar = ShopManager::of(game_).tapas_bar;
    const int slot = bar.first_free_passive_slot();
    // Only the first filled offer is tried. If its purchase is refused, false goes back to
    // `use_bars` and ends the loop there.
    for (int offer = 0; offer < TapasBar::OFFER_COUNT && slot >= 0; ++offer)
        if (bar.get_offers()[static_cast<size_t>(offer)]) return bar.buy_passive(offer, slot);
    return false;
}

bool AutoBartender::_mix() {
    CocktailBar& bar = ShopManager::of(game_).cocktail_bar;
    if (bar.is_disabled() || bar.get_state() != BarState::CAN_MIX || !bar.is_empty()) return false;
    const auto& build = game_.player_info.build;
    std::optional<std::pair<int, int>> pick;
    int64_t lowest = 0;
    for (int a = 0; a < PlayerInfo::BUILD_SIZE; ++a) {
        for (int b = a + 1; b < PlayerInfo::BUILD_SIZE; ++b) {
            const BallItem* left = build[static_cast<size_t>(a)].get();
            const BallItem* right = build[static_cast<size_t>(b)].get();
            if (!rules::can_mix(left, right)) continue;
            const int64_t score = left->get_score() + right->get_score();
            // Ties keep the earlier pair. Were all pairs mixable, scores 5, 3, 3 would give sums
            // 8, 8, 6 and pick slots 1 and 2.
            if (pick && score >= lowest) continue;
            pick = std::pair{a, b};
            lowest = score;
        }
    }
    if (!pick || !bar.take_from_build(pick->first) || !bar.take_from_build(pick->second))
        return false;
    bar.mix_now();
    // The next pass needs an empty bar, so the mix must leave the centre before another can start.
    return bar.return_to_build(CocktailBar::CENTER);
}

}  // namespace game
