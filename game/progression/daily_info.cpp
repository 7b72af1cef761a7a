/*
 * Holds one day's figures and paints them. preview_daily works them out from the run state and
 * blanks the result; display_finished_daily builds on it and adds the score and medal. Drawing
 * uses the stored fields and never the run state, so a change in that state shows only after one
 * of the two calls.
 */
#include "game/progression/daily_info.h"

#include "engine/render/renderer.h"
#include "game/progression/medal_look.h"
#include "game/rules/daily_rules.h"
#include "game/rules/number_format.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/table/table_text.h"
#include "game/ui/item_disc.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);
const Color GOLD = Color::from_rgba8(255, 204, 77);
const Color WELL = Color(0.0f, 0.0f, 0.0f, 0.22f);

}  // namespace

DailyInfo::DailyInfo() : engine::Control("DailyInfo") {
    set_custom_minimum_size(SIZE);
    set_mouse_filter(engine::MouseFilter::IGNORE);
}

void DailyInfo::preview_daily(const RunState& state) {
    Global& global = Global::get();
    BallDatabase& database = BallDatabase::get();
    title = state.daily_date;
    // Both draws reseed the shared generator, as the daily's own start does.
    std::array<std::string, 3> sets = database.get_random_sets_from_seed(state.seed);
    // Every slot is written even when an id finds no set, so no icon from the day shown before
    // stays behind.
    for (size_t i = 0; i < sets.size(); ++i) {
        BallSetPtr set = database.get_set_by_id(sets[i]);
        set_icons[i] = set ? set->small_icon : "";
    }
    std::vector<BallResourcePtr> drawn = global.build_from_seed(state.seed);
    // The draw may give fewer than three balls. With two, the third slot becomes null and
    // draw_control skips it.
    for (size_t i = 0; i < balls.size(); ++i) balls[i] = i < drawn.size() ? drawn[i] : nullptr;
    thresholds =
        global.get_daily_thresholds_from_diff_id(state.level_number, state.chosen_difficulty_id);
    // These three follow from the level alone, while the thresholds also need the difficulty, and
    // the sets and balls come from the seed.
    snacks = rules::get_daily_snacks(state.level_number);
    cocktails = rules::get_daily_cocktails(state.level_number);
    money = rules::get_daily_money(state.level_number);
    // An empty score text is what marks the day as unfinished in draw_control; the medal is not
    // asked, so a finished day without a medal still shows its score.
    score_text.clear();
    medal = 0;
}

void DailyInfo::display_finished_daily(const RunState& state) {
    // Must come first, since it clears the score and medal that are set below.
    preview_daily(state);
    score_text = rules::format_number(state.daily_score, 6, 2);
    medal = Global::get().get_medal_from_score(state.daily_score, state.level_number,
                                               state.chosen_difficulty_id);
}

void DailyInfo::draw_control(engine::Renderer& renderer) {
    const Vec2 size = get_size();
    renderer.draw_rounded_rect({{0.0f, 0.0f}, size}, 14.0f, WELL);
    TableText::draw_centered(renderer, title, {size.x * 0.5f, 24.0f}, 24, TEXT);

    // Sets above their balls, one column each.
    for (size_t i = 0; i < 3; ++i) {
        // The columns stand at 0.2, 0.5 and 0.8 of the width, which is 76, 190 and 304 on a panel
        // 380 wide.
        float x = size.x * (0.2f + 0.3f * static_cast<float>(i));
        if (!set_icons[i].empty()) ItemDisc::draw_icon(renderer, set_icons[i], {x, 64.0f}, 26);
        if (balls[i]) ItemDisc::draw(renderer, {x, 112.0f}, 24.0f, balls[i].get());
    }

    // The four medals with the scores that earn them.
    for (size_t i = 0; i < 4; ++i) {
        float x = size.x * (0.14f + 0.24f * static_cast<float>(i));
        // Medals are numbered from 1 but thresholds from 0, so threshold 0 belongs to medal 1.
        MedalLook::draw_small(renderer, static_cast<int>(i) + 1, {x, 170.0f}, 30.0f);
        TableText::draw_centered(renderer, rules::format_number(thresholds[i], 4, 3), {x, 200.0f},
                                 16, TEXT);
    }

    TableText::draw_centered(renderer,
                             "🍢 " + std::to_string(snacks) + "   🍹 " + std::to_string(cocktails),
                             {size.x * 0.3f, 240.0f}, 20, TEXT);
    TableText::draw_centered(renderer, rules::format_number(money, 4, 3) + "€",
                             {size.x * 0.72f, 240.0f}, 22, GOLD);

    MedalLook::draw_big(renderer, medal, {size.x * 0.3f, 292.0f}, 52.0f);
    bool finished = !score_text.empty();
    TableText::draw_centered(renderer, finished ? score_text : "---", {size.x * 0.66f, 292.0f}, 30,
                             finished ? Color::white() : TEXT.with_alpha(0.5f));
}

}  // namespace game
