/*
 * Fills and paints one row of the achievement list. set_data asks the achievement manager for the
 * unlock state, the sticker and the counter, and stores them as label texts, a percentage and the
 * full_bar flag. draw_control works from those stored results, so a change in the profile shows
 * only after set_data runs again. The labels and the sticker are child controls placed once by the
 * constructor, while the panel, the bars and the count are painted directly on each draw.
 */
#include "game/progression/achievement_item.h"

#include "engine/render/renderer.h"
#include "game/services/achievement_manager.h"
#include "game/services/text_formatter.h"
#include "game/table/table_text.h"
#include "game/ui/sticker_preview.h"
#include "game/ui/ui_manager.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color PANEL = Color::from_rgba8(0x2f, 0x2b, 0x45);
const Color PANEL_DONE = Color::from_rgba8(0x3d, 0x55, 0x46);
const Color BAR_BACK{0.0f, 0.0f, 0.0f, 0.35f};
const Color BAR = Color::from_rgba8(0xff, 0xd8, 0x6a);
const Color BAR_DONE = Color::from_rgba8(0x7f, 0xd8, 0x8a);
const Color TEXT = Color::from_rgba8(0xfb, 0xf4, 0xe2);
constexpr float TEXT_LEFT = 84.0f;
constexpr float BAR_WIDTH = 150.0f;

engine::RichTextLabel& row_label(engine::Control& row, const char* name, int size) {
    auto& label = row.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(size);
    label.set_default_color(TEXT);
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

AchievementItem::AchievementItem() : engine::Control("AchievementItem") {
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size(SIZE);
    sticker = &add_child<StickerPreview>();
    // Centres the 56-unit sticker in the row's height: (92 - 56) / 2 = 18 above and below.
    sticker->set_position({14.0f, (SIZE.y - 56.0f) * 0.5f});
    sticker->set_size({56.0f, 56.0f});
    title_label = &row_label(*this, "Title", 22);
    title_label->set_position({TEXT_LEFT, 8.0f});
    // Keeps the text clear of the bar: 620 - 84 - 150 - 24 = 362 wide, so it ends at x 446, while
    // the bar starts at 620 - 150 - 16 = 454.
    title_label->set_size({SIZE.x - TEXT_LEFT - BAR_WIDTH - 24.0f, 28.0f});
    description_label = &row_label(*this, "Description", 17);
    description_label->set_autowrap(true);
    description_label->set_position({TEXT_LEFT, 38.0f});
    description_label->set_size({SIZE.x - TEXT_LEFT - BAR_WIDTH - 24.0f, 48.0f});
}

bool AchievementItem::set_data(const AchievementData& data) {
    const AchievementManager& achievements = AchievementManager::get();
    id = data.id;
    unlocked = achievements.is_achievement_unlocked(data.id);
    // The description is masked only while locked; once the achievement is unlocked the same row
    // shows the real text.
    const bool secret = data.show_state == AchievementData::ShowState::WhenUnlocked && !unlocked;
    description_label->set_text(secret ? "???"
                                       : TextFormatter::format(data.get_formatted_description()));

    if (StickerDataPtr found = achievements.get_sticker_for_achievement(data.id)) {
        sticker->setup(found->texture, unlocked);
        sticker->show();
        // Undoes the DISABLED of the other branch, so a row filled a second time gets a working
        // sticker again.
        sticker->set_process_mode(engine::ProcessMode::INHERIT);
    } else {
        sticker->hide();
        sticker->set_process_mode(engine::ProcessMode::DISABLED);
    }

    // Only a counted achievement reads its stat; the rest become 0 / 1 or 1 / 1. Either way amount
    // is at least 1, which keeps the division below from meeting zero. An unlocked one reports the
    // full amount whatever its stat says.
    if (data.amount > 1 && !data.is_single_time) {
        amount = data.amount;
        current = unlocked ? data.amount : achievements.get_stat(data.condition);
    } else {
        amount = 1;
        current = unlocked ? 1 : 0;
    }
    progress_text = std::to_string(current) + " / " + std::to_string(amount);
    // A stat of 30 out of 50 gives 60.0. A stat of 70 is held at 100 here, though the text still
    // reads 70 / 50.
    progress =
        std::clamp(static_cast<double>(current) / static_cast<double>(amount) * 100.0, 0.0, 100.0);

    full_bar = data.title.empty();
    title_label->set_visible(!full_bar);
    if (!full_bar)
        title_label->set_text("[b]" + TextFormatter::format(data.get_formatted_title()) + "[/b]");
    return unlocked;
}

void AchievementItem::draw_control(engine::Renderer& renderer) {
    const Vec2 size = get_size();
    renderer.draw_rounded_rect({{}, size}, 16.0f, unlocked ? PANEL_DONE : PANEL);
    const float rise = UIManager::get().using_nonjua_font ? NONJUA_RISE : 0.0f;
    const float fill = static_cast<float>(progress / 100.0);
    const Color bar = unlocked ? BAR_DONE : BAR;
    if (full_bar) {
        // No title: the bar runs along the whole row's foot.
        const engine::Rect2 back{{TEXT_LEFT, size.y - 22.0f}, {size.x - TEXT_LEFT - 16.0f, 10.0f}};
        renderer.draw_rounded_rect(back, 5.0f, BAR_BACK);
        if (fill > 0.0f)
            renderer.draw_rounded_rect({back.position, {back.size.x * fill, back.size.y}}, 5.0f,
                                       bar);
    }
    const engine::Rect2 back{{size.x - BAR_WIDTH - 16.0f, size.y * 0.5f + 4.0f},
                             {BAR_WIDTH, 12.0f}};
    renderer.draw_rounded_rect(back, 6.0f, BAR_BACK);
    // An empty fill is skipped; at 60 percent the filled part is 150 * 0.6 = 90 wide.
    if (fill > 0.0f)
        renderer.draw_rounded_rect({back.position, {back.size.x * fill, back.size.y}}, 6.0f, bar);
    TableText::draw_centered(renderer, progress_text,
                             {back.position.x + BAR_WIDTH * 0.5f, size.y * 0.5f - 12.0f - rise}, 18,
                             TEXT);
}

}  // namespace game
