/*
 * Builds the scrolling list of achievements and the count above it. build walks group_order, looks
 * each group up in the achievement manager, adds a row per listed achievement and lets the row's
 * set_data report whether it is unlocked. The two counters gathered on the way then fill the
 * translated count text.
 */
#include "game/progression/achievements_tab.h"

#include "engine/i18n/translation_server.h"
#include "engine/ui/color_rect.h"
#include "game/progression/achievement_item.h"
#include "game/services/achievement_manager.h"
#include "game/ui/custom_scroll_view.h"

#include <algorithm>
#include <string>

namespace game {

using engine::Color;

namespace {

using G = AchievementData::AchievementGroup;

constexpr float LABEL_HEIGHT = 44.0f;
const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);
const Color DIVIDER{1.0f, 1.0f, 1.0f, 0.18f};

// Resumes the search after the inserted text, so a replacement containing the pattern is not
// replaced again. The pattern must not be empty, as an empty one matches everywhere.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

AchievementsTab::AchievementsTab()
    : ProgressList("AchievementsTab", 26, TEXT),
      group_order{
          G::Misc,        G::Pocket_Balls, G::Pocket_Mult, G::Pocket_Extra, G::Pocket_With_Score,
          G::Classic_Set, G::Nature_Set,   G::Tech_Set,    G::Spooky_Set,   G::Friends_Set,
          G::Food_Set,    G::Space_Set,    G::Mix,         G::Collabs,      G::Secret} {}

void AchievementsTab::ready() {
    build();
}

void AchievementsTab::build() {
    for (const auto& child : list->children()) child->queue_free();
    // rows holds plain pointers to the children being freed, so it is emptied with them.
    rows.clear();
    unlocked_count = 0;
    row_count = 0;
    const AchievementManager& achievements = AchievementManager::get();
    for (size_t g = 0; g < group_order.size(); ++g) {
        auto found = achievements.group_to_achievements.find(group_order[g]);
        if (found != achievements.group_to_achievements.end()) {
            for (const auto& data : found->second) {
                // Skipped before the row is counted, so the total matches the rows shown.
                if (!data || data->show_state == AchievementData::ShowState::Never) continue;
                auto& row = list->add_child<AchievementItem>();
                ++row_count;
                if (row.set_data(*data)) ++unlocked_count;
                rows.push_back(&row);
            }
        }
        // Every group but the last ends with a divider, rows or none.
        if (g + 1 < group_order.size()) {
            auto& divider = list->add_child<engine::ColorRect>(DIVIDER, "Divider");
            divider.set_custom_minimum_size({AchievementItem::SIZE.x, 2.0f});
            divider.set_mouse_filter(engine::MouseFilter::IGNORE);
        }
    }
    std::string count = engine::TranslationServer::get().translate("UI_ACHIVEMENT_COUNT");
    // With 12 of 80 unlocked, [x] becomes 12 and [y] becomes 80; a translation may place them in
    // either order.
    replace_all(count, "[x]", std::to_string(unlocked_count));
    replace_all(count, "[y]", std::to_string(row_count));
    progress_label->set_text(count);
    scroll->scroll_to_top();
    scroll->_mark_bounds_dirty();
}

void AchievementsTab::size_changed() {
    place(0.0f, LABEL_HEIGHT, LABEL_HEIGHT, LIST_WIDTH);
}

}  // namespace game
