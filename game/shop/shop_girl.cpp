/*
 * Turns shop events into spoken lines. The constructor picks the costume and fills the lists of
 * translation keys, and react matches the event name, reads the context fields that event needs
 * and says one line from the fitting list. An unknown event name leaves her silent.
 */
#include "game/shop/shop_girl.h"

#include "engine/i18n/translation_server.h"
#include "game/services/ball_database.h"
#include "game/services/customization_manager.h"
#include "game/shop/dialog_box.h"
#include "game/shop/girl_body.h"

#include <fmt/format.h>

namespace game {

namespace {

// Numbers run from 1 up to and including the count: the stem BUY with 4 gives DIAL_BUY_1 to
// DIAL_BUY_4. A count has to match the translations that exist for its stem.
std::vector<std::string> keys(const char* stem, int count) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i) out.push_back(fmt::format("DIAL_{}_{}", stem, i));
    return out;
}

GirlBody::Costume costume() {
    const CustomizationManager& looks = CustomizationManager::get();
    // Halloween wins when both looks are applied.
    if (looks.is_halloween_applied()) return GirlBody::Costume::HALLOWEEN;
    if (looks.is_christmas_applied()) return GirlBody::Costume::CHRISTMAS;
    return GirlBody::Costume::PLAIN;
}

}  // namespace

ShopGirl::ShopGirl() : Npc("ShopGirl", std::make_unique<GirlBody>()) {
    static_cast<GirlBody*>(body)->costume = costume();
    dialog->set_position({150.0f, -222.0f});
    // Over the posters and the offers.
    dialog->set_z_index(SPEECH_LAYER);
    first_intro_lines = keys("FIRST_INTRO", 2);
    intro_lines = keys("INTRO", 4);
    buy_lines = keys("BUY", 4);
    sell_lines = keys("SELL", 3);
    reroll_lines = keys("REROLL", 3);
    legendary_lines = keys("LEGENDARY", 2);
    rare_lines = keys("RARE", 2);
    many_reroll_lines = keys("MANY_REROLL", 2);
    last_round_lines = keys("LAST_ROUND", 2);
    lost_round_lines = keys("LOST_ROUND", 2);
    win_streak_lines = keys("WIN_STREAK", 2);
    welcome_back_lines = keys("WELCOME_BACK", 2);
}

void ShopGirl::react(const std::string& event, const ReactContext& c) {
    // A missing item or one without data counts as common, so gaps in the stock are passed over.
    auto rarity_of = [](const BallItemPtr& item) {
        return item && item->data ? item->data->rarity : RARITY::COMMON;
    };
    if (event == "first_intro") {
        say_random_key(first_intro_lines);
    } else if (event == "round_start") {
        // The context defaults to a lost round, so the caller must set the flag after a win. A
        // streak of 4 still gets an ordinary greeting; 5 gets the streak line.
        if (!c.won)
            say_random_key(lost_round_lines);
        else
            say_random_key(c.winstreak < WIN_STREAK ? intro_lines : win_streak_lines);
    } else if (event == "new_set") {
        BallSetPtr set = BallDatabase::get().get_set_by_id(c.set);
        // An unknown set id says nothing.
        if (!set) return;
        std::string line = engine::TranslationServer::get().translate("DIAL_NEW_BALLS");
        // The first character of the hex text is skipped and the next six are kept, because the
        // tag writes its own # sign.
        std::string name =
            fmt::format("[color=#{}]{}[/color]", set->main_color.to_hex().substr(1, 6),
                        engine::TranslationServer::get().translate(set->name));
        // The marker is five characters long. Only the first one is replaced, and a translation
        // without it is spoken as it is.
        if (size_t at = line.find("[set]"); at != std::string::npos) line.replace(at, 5, name);
        say(line);
    } else if (event == "sell") {
        say_random_key(sell_lines);
    } else if (event == "buy") {
        bool legendary = rarity_of(c.item) == RARITY::LEGENDARY && !legendary_lines.empty();
        say_random_key(legendary ? legendary_lines : buy_lines);
    } else if (event == "reroll") {
        // The fifth reroll is the first to count as many. With no such lines she falls back to the
        // ordinary ones.
        bool many = c.times >= MANY_REROLLS && !many_reroll_lines.empty();
        say_random_key(many ? many_reroll_lines : reroll_lines);
    } else if (event == "shop_stocked") {
        // The first rare or legendary offer in stock order decides, so a rare one standing before
        // a legendary one gets the rare line. With neither she keeps quiet.
        for (const BallItemPtr& item : c.items) {
            if (rarity_of(item) == RARITY::LEGENDARY && !legendary_lines.empty()) {
                say_random_key(legendary_lines);
                return;
            }
            if (rarity_of(item) == RARITY::RARE && !rare_lines.empty()) {
                say_random_key(rare_lines);
                return;
            }
        }
    } else if (event == "last_round") {
        say_random_key(last_round_lines);
    } else if (event == "win_streak") {
        say_random_key(win_streak_lines);
    } else if (event == "lost_round") {
        say_random_key(lost_round_lines);
    } else if (event == "welcome_back") {
        say_random_key(welcome_back_lines);
    }
}

}  // namespace game
