// The counter's stock: the ball sets it draws from and how they grow, the three offers of a
// stocking (already mixed or levelled up now and then), and the rerolls.

#include "engine/core/random.h"
#include "engine/i18n/translation_server.h"
#include "game/effects/effect_manager.h"
#include "game/events/event_manager.h"
#include "game/rules/number_format.h"
#include "game/rules/shop_rules.h"
#include "game/run/game_manager.h"
#include "game/run/player_info.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/save_manager.h"
#include "game/shop/shop_ball.h"
#include "game/shop/shop_girl.h"
#include "game/shop/shop_manager.h"
#include "game/shop/shop_slot.h"
#include "game/shop/shop_view.h"
#include "game/ui/custom_button.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* DAILY_DECK = "DAILY";
constexpr const char* ALL_SETS = "ALL";
constexpr int MAX_OFFERED_SETS = 3;
/// The test draws whole numbers from 0 to 100.
constexpr int CHANCE_RANGE = 100;
/// With this many shop sets unlocked or fewer, replacing the offered sets changes nothing.
constexpr size_t MIN_SETS_TO_REPLACE = 4;

/// A new item of a definition at level 1 with its own base score.
BallItemPtr new_item(const BallResourcePtr& definition) {
    auto item = std::make_shared<BallItem>();
    item->base_score = definition->base_score;
    item->set_data(definition);
    return item;
}

bool passes(int threshold) {
    return engine::Random::shared().randi_range(0, CHANCE_RANGE) < threshold;
}

}  // namespace

bool ShopManager::has_extra_sets() const {
    const Global& global = Global::get();
    if (global.chosen_difficulty && global.chosen_difficulty->onlySetBalls) return false;
    if (global.chosen_deck &&
        (global.chosen_deck->id == DAILY_DECK || global.chosen_deck->ball_set == ALL_SETS))
        return false;
    return true;
}

void ShopManager::update_sets_offered(int round) {
    Global& global = Global::get();
    BallDatabase& db = BallDatabase::get();
    if (!global.chosen_deck) return;
    if (global.chosen_deck->id == DAILY_DECK) {
        sets_offered_.clear();
        for (const std::string& set : db.get_random_sets_from_seed(global.seed()))
            if (!set.empty()) sets_offered_.push_back(set);
        return;
    }
    if (global.chosen_deck->ball_set == ALL_SETS) {
        sets_offered_ = db.get_all_sets();
        return;
    }
    if (sets_offered_.empty()) sets_offered_.push_back(global.chosen_deck->ball_set);
    engine::Random::shared().seed(global.seed());
    if (global.chosen_difficulty && global.chosen_difficulty->onlySetBalls) return;
    new_set_offered_.clear();
    int wanted = std::min(round, MAX_OFFERED_SETS);
    while (static_cast<int>(sets_offered_.size()) < wanted) {
        std::string set = db.get_random_set_id(sets_offered_);
        if (set.empty()) break;
        sets_offered_.push_back(set);
        new_set_offered_ = set;
    }
}

void ShopManager::reroll_sets_offered() {
    Global& global = Global::get();
    BallDatabase& db = BallDatabase::get();
    if (!global.chosen_deck) return;
    if (global.chosen_deck->id == DAILY_DECK || global.chosen_deck->ball_set == ALL_SETS) {
        update_sets_offered(game_.counters.level_number);
        view_->show_sets(sets_offered_, seasonal_sets_offered_, !has_extra_sets());
        return;
    }
    if (db.get_all_sets().size() <= MIN_SETS_TO_REPLACE) return;
    std::vector<std::string> excluded = sets_offered_;
    sets_offered_ = {global.chosen_deck->ball_set};
    if (!global.chosen_difficulty || !global.chosen_difficulty->onlySetBalls) {
        new_set_offered_.clear();
        excluded.push_back(global.chosen_deck->ball_set);
        int wanted = std::min(game_.counters.level_number, MAX_OFFERED_SETS);
        while (static_cast<int>(sets_offered_.size()) < wanted) {
            std::string set = db.get_random_set_id(excluded);
            if (set.empty()) break;
            sets_offered_.push_back(set);
            excluded.push_back(set);
            new_set_offered_ = set;
        }
    }
    view_->show_sets(sets_offered_, seasonal_sets_offered_, !has_extra_sets());
}

int ShopManager::maybe_upgraded(const BallItem& item) {
    if (item.has_tag(BallItem::NUMBER_TAG)) return 1;
    rules::LevelThresholds t =
        rules::offer_level_thresholds(game_.counters.level_number, item.data->rarity);
    if (passes(t.level3)) return 3;
    if (passes(t.level2)) return 2;
    return 1;
}

void ShopManager::maybe_mixed(BallItem& item) {
    if (!Global::get().is_cocktail_available() || item.has_tag(BallItem::NUMBER_TAG)) return;
    if (item.has_id("SCRAP") || item.has_id(ShopBall::UPGRADE_BALL)) return;
    if (!passes(rules::mixed_offer_threshold(game_.counters.level_number, item.data->rarity)))
        return;
    BallDatabase::RarityDraw draw;
    draw.excluded_ids = {item.get_id_side(0), "SCRAP", ShopBall::UPGRADE_BALL};
    draw.excluded_tags = {BallItem::NUMBER_TAG};
    draw.sets = sets_offered_;
    draw.exclude_rare = true;
    draw.level = game_.counters.level_number;
    if (BallResourcePtr second = BallDatabase::get().get_random_ball_with_rarity(draw))
        item.set_data(second, 1);
}

void ShopManager::stock_shop() {
    Global& global = Global::get();
    update_sets_offered(game_.counters.level_number);
    view_->show_sets(sets_offered_, seasonal_sets_offered_, !has_extra_sets());
    if (global.seed() != 0)
        engine::Random::shared().seed(global.seed() + game_.counters.rounds_played +
                                      times_rerolled_total_);
    std::vector<std::string> noted;
    if (times_rerolled_ > 0)
        for (const BallItemPtr& item : get_shop_ball_items())
            if (item) noted.push_back(item->get_id_side(0));
    for (ShopSlot* slot : shop_slots_) slot->empty();

    std::vector<BallItemPtr> offers;
    loading_save_ = !shop_balls_to_load_.empty();
    if (loading_save_) {
        offers = shop_balls_to_load_;
    } else if (_creative()) {
        if (BallResourcePtr def =
                BallDatabase::get().get_ball_by_id(ShopBall::CREATIVE_UPGRADE_BALL))
            offers.push_back(new_item(def));
    } else {
        BallDatabase::ShopDraw draw;
        draw.amount = COUNTER_SLOTS;
        draw.excluded_ids = noted;
        draw.sets = sets_offered_;
        draw.seasonal_sets = seasonal_sets_offered_;
        draw.level = game_.counters.level_number;
        for (const BallResourcePtr& def :
             BallDatabase::get().get_different_balls_with_rarity_prefer_first_set(draw))
            offers.push_back(def ? new_item(def) : nullptr);
        for (const BallItemPtr& item : offers) {
            if (!item) continue;
            maybe_mixed(*item);
            item->level = maybe_upgraded(*item);
            item->base_score = item->get_default_score();
        }
    }
    if (_creative())
        for (const BallItemPtr& item : offers)
            if (item && !loading_save_) item->base_score = 0;

    for (size_t i = 0; i < offers.size() && i < shop_slots_.size(); ++i) {
        if (!offers[i]) continue;
        ShopBall& ball = _make_ball(offers[i], *shop_slots_[i]);
        AchievementManager::get().mark_ball_as_seen(*offers[i]);
        game_.counters.track_ball_seen(*offers[i]);
        if (!loading_save_ && (offers[i]->level > 1 || offers[i]->is_mixed())) {
            EffectManager::get().spawn("upgrade", ball.get_global_position());
            ball.do_twirl();
        }
    }
    update_reroll_button();
    shop_balls_to_load_.clear();
}

int64_t ShopManager::reroll_cost_function(int n) const {
    return rules::reroll_cost(n, Global::get().is_playing_daily(), _creative());
}

bool ShopManager::reroll() {
    if (!is_open_ || !game_.player_info.try_buy(roll_cost_)) return false;
    ++times_rerolled_;
    ++times_rerolled_total_;
    game_.events.run_event(event::REROLL_SHOP);
    ReactContext context;
    context.times = times_rerolled_;
    view_->girl->react("reroll", context);
    stock_shop();
    context.items = get_shop_ball_items();
    view_->girl->react("shop_stocked", context);
    roll_cost_ = reroll_cost_function(times_rerolled_ + 1);
    update_reroll_button();
    rerolled.emit();
    // The build is written back first, so a move made just before the reroll is kept.
    save_run_state();
    return true;
}

void ShopManager::update_reroll_button() {
    std::string caption = engine::TranslationServer::get().translate("UI_ROLL") + "\n" +
                          rules::format_number(roll_cost_, 3, 0) + "€";
    reroll_button_->set_text(caption);
    reroll_button_->set_disabled(roll_cost_ > player_money());
}

}  // namespace game
