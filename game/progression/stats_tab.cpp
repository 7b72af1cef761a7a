/*
 * Gathers gallery, crown and achievement counts, derives the overall completion from them and
 * shows both above and in a list of rows. `refresh` does all the counting and stores the results
 * in `custom_values`; each row then reads its number back through `get_value`, which turns to the
 * lifetime statistics for other keys. The order inside `refresh` therefore matters: counts first,
 * rows last. The figures are a snapshot taken when the tab becomes ready or `refresh` is called
 * again.
 */
#include "game/progression/stats_tab.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "game/progression/stats_item.h"
#include "game/rules/completion_rules.h"
#include "game/services/achievement_manager.h"
#include "game/services/ball_database.h"
#include "game/services/platform_manager.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_scroll_view.h"

#include <algorithm>

namespace game {

namespace {

using P = Colors::PRESETS;
using D = StatsItem::DisplayType;

constexpr float LABEL_HEIGHT = 52.0f;
const engine::Color LABEL_COLOR = engine::Color::from_rgba8(0x20, 0x20, 0x20);
const engine::Color LABEL_PANEL = engine::Color::from_rgba8(0xfb, 0xf4, 0xe2);

// `key2` is the upper value of a capped row and stays empty for a single one.
struct Row {
    const char* title;
    const char* key;
    const char* key2;
    P color;
    D type;
};

// The keys of the capped rows have to match the names `refresh` writes, including those it builds
// from the gallery categories. A misspelt one would quietly be looked up as a lifetime statistic.
const Row ROWS[] = {
    {"UI_STAT_CROWNS", "crowns_obtained", "crowns_total", P::YELLOW, D::Capped},
    {"UI_STAT_ACHIEVEMENTS", "achievements_obtained", "achievements_total", P::PURPLE, D::Capped},
    {"UI_STAT_BALLS_SEEN", "total_balls_seen", "total_balls_in_game", P::POSITIVE, D::Capped},
    {"UI_STAT_SNACKS_SEEN", "total_passives_seen", "total_passives_in_game", P::ORANGE, D::Capped},
    {"UI_STAT_CUBES_SEEN", "total_cubes_seen", "total_cubes_in_game", P::GRAY, D::Capped},
    {"UI_STAT_RUNS_WON", "WIN-GAME", "", P::POSITIVE, D::Single},
    {"UI_STAT_BALLS_POCKETED", "STAT_BALL_POCKETED", "", P::SETTINGS, D::Single},
    {"UI_STAT_BEST_SCORE", "MAX-SCORE", "", P::ORANGE, D::Single},
    {"UI_STAT_BEST_ROUND", "MAX_ROUND_REACHED", "", P::SETTINGS, D::Single},
    {"UI_STAT_MONEY_EARNED", "TOTAL-MONEY-EARNED", "", P::YELLOW, D::Single},
    {"UI_STAT_MIXES", "TOTAL_MIXES_OBTAINED", "", P::PURPLE, D::Single},
};

}  // namespace

StatsTab::StatsTab() : ProgressList("StatsTab", 30, LABEL_COLOR) {
    for (const Row& row : ROWS)
        rows.push_back(
            &list->add_child<StatsItem>(row.title, row.key, row.key2, row.color, row.type));
}

void StatsTab::ready() {
    refresh();
}

// The tab's own values come first, so one of them hides a lifetime statistic with the same key.
int64_t StatsTab::get_value(const std::string& key) const {
    auto found = custom_values.find(key);
    return found != custom_values.end() ? found->second : AchievementManager::get().get_stat(key);
}

void StatsTab::refresh() {
    const AchievementManager& achievements = AchievementManager::get();
    const BallDatabase& database = BallDatabase::get();
    custom_values.clear();

    double gallery = 0.0;
    const auto& categories = AchievementManager::GALLERY_ACHIEVEMENTS;
    for (const auto& [category, unused] : categories) {
        auto total = achievements.gallery_totals.find(category);
        auto seen = achievements.gallery_seen_counts.find(category);
        // A category with no recorded count is still stored, as 0, so that `get_value` finds it
        // here and does not go on to the statistics.
        custom_values["total_" + std::string(category) + "_in_game"] =
            total == achievements.gallery_totals.end() ? 0 : total->second;
        custom_values["total_" + std::string(category) + "_seen"] =
            seen == achievements.gallery_seen_counts.end() ? 0 : seen->second;
        gallery += achievements.get_gallery_progress(category);
    }
    // A plain average, in which a small category weighs as much as a large one: progress of 1.0,
    // 0.5 and 0.0 gives 0.5.
    gallery /= static_cast<double>(categories.size());

    // There is one crown for each pair of a choosable difficulty and a choosable deck that allows
    // crowns: 4 difficulties and 5 such decks make 20.
    int64_t crowns = 0, crowns_total = 0;
    for (const auto& difficulty : database.difficulties) {
        if (!difficulty->can_be_chosen) continue;
        for (const auto& deck : database.decks) {
            if (!deck->can_be_chosen || deck->no_crowns) continue;
            ++crowns_total;
            if (SaveManager::get().is_difficulty_completed_with_deck(difficulty->id, deck->id))
                ++crowns;
        }
    }
    custom_values["crowns_obtained"] = crowns;
    custom_values["crowns_total"] = crowns_total;

    int64_t listed = 0, listed_unlocked = 0;
    for (const auto& [id, data] : achievements.database) {
        // Achievements that are never shown are left out of both counts, so unlocking one changes
        // neither the row nor the completion.
        if (!data || data->show_state == AchievementData::ShowState::Never) continue;
        ++listed;
        if (achievements.is_achievement_unlocked(id)) ++listed_unlocked;
    }
    custom_values["achievements_obtained"] = listed_unlocked;
    custom_values["achievements_total"] = listed;

    // Crowns and achievements go in as shares of their totals, next to the gallery average; the
    // rules decide how the three are combined.
    completion = rules::game_completion(
        rules::share(static_cast<double>(crowns), static_cast<double>(crowns_total)), gallery,
        rules::share(static_cast<double>(listed_unlocked), static_cast<double>(listed)));
    percent = rules::completion_percent(completion);
    std::string line = engine::TranslationServer::get().translate("UI_GAME_COMPLETION") + " ";
    // At 100 the line gets its wave and rainbow tags, and the platform achievement is requested on
    // each refresh that finds the game complete, not just the first.
    if (percent >= 100) {
        line = "[wave amp=8 freq=3]" + line + "[rainbow freq=0.15 sat=0.7 val=0.5]" +
               std::to_string(percent) + "%[/rainbow][/wave]";
        PlatformManager::get().unlock_steam_achievement(FULL_COMPLETION_ACHIEVEMENT);
    } else {
        line += std::to_string(percent) + "%";
    }
    progress_label->set_text(line);
    // Has to follow the writes to `custom_values`, because each row calls back into `get_value`
    // for its number.
    for (StatsItem* row : rows) row->refresh(*this);
    scroll->_mark_bounds_dirty();
}

void StatsTab::draw_control(engine::Renderer& renderer) {
    // The same width rule as in `ProgressList::place`, so the panel lines up with the list below
    // it.
    const float width = std::min(get_size().x, LIST_WIDTH);
    renderer.draw_rounded_rect(
        {{(get_size().x - width) * 0.5f, 0.0f}, {width, LABEL_HEIGHT + 4.0f}}, 16.0f, LABEL_PANEL);
}

void StatsTab::size_changed() {
    // The label spans 4 to 56, where the panel ends too, and the list starts at 64, which leaves a
    // gap of 8.
    place(4.0f, LABEL_HEIGHT, LABEL_HEIGHT + 12.0f, LIST_WIDTH);
}

}  // namespace game
