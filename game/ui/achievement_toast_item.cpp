/*
 * Builds an achievement's card, fills it from the achievement database and runs its whole life
 * from one age counter. The constructor makes the labels and sticker that setup fills in; setup
 * should come before the first processed frame with a width, since the tint and confetti are
 * chosen there, once. Each process step then eases the scale, places the card and finally emits
 * closed and queues the card for deletion, while drawing derives the light streaks from the same
 * age.
 */
#include "game/ui/achievement_toast_item.h"

#include <algorithm>
#include <cmath>

#include "engine/i18n/translation_server.h"
#include "engine/render/renderer.h"
#include "engine/ui/box_container.h"
#include "game/services/achievement_manager.h"
#include "game/services/effect_player.h"
#include "game/services/global.h"
#include "game/services/text_formatter.h"
#include "game/ui/sticker_preview.h"

namespace game {

namespace {

const engine::Color SECRET_TINT = engine::Color::from_rgba8(0xf1, 0xe3, 0xff);
const engine::Color STREAK{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float STREAK_WIDTH = 40.0f;

}  // namespace

AchievementToastItem::AchievementToastItem() : PopupPanel("AchievementToast") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size({380.0f, 0.0f});
    auto& row = add_child<engine::BoxContainer>(false, "Row");
    row.set_separation(12.0f);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    sticker = &row.add_child<StickerPreview>();
    sticker->set_v_size_flags(engine::SizeFlags::SHRINK_CENTER);
    auto& column = row.add_child<engine::BoxContainer>(true, "Column");
    column.set_h_size_flags(engine::SizeFlags::EXPAND_FILL);
    auto& title = column.add_child<engine::Label>(
        engine::TranslationServer::get().translate("UI_ACHIEVEMENT_UNLOCKED"), "Title");
    title.set_font_size(18);
    title.set_font_color(engine::Color::from_rgba8(0xff, 0xd8, 0x6a));
    title.set_horizontal_alignment(engine::HAlign::CENTER);
    name_label = &column.add_child<engine::Label>("", "Name");
    name_label->set_font_size(24);
    name_label->set_horizontal_alignment(engine::HAlign::CENTER);
    description_label = &column.add_child<engine::Label>("", "Description");
    description_label->set_font_size(16);
    description_label->set_horizontal_alignment(engine::HAlign::CENTER);
    description_label->set_autowrap(true);
    set_scale({0.0f, 0.0f});
}

void AchievementToastItem::setup(const std::string& id) {
    ach_id = id;
    AchievementManager& achievements = AchievementManager::get();
    auto found = achievements.database.find(id);
    // An id the database does not know still gives a card: the id itself goes through translation
    // as the name, and secret keeps its default of false.
    if (found == achievements.database.end()) {
        name_label->set_text(engine::TranslationServer::get().translate(id));
        description_label->hide();
        sticker->hide();
        return;
    }
    const AchievementData& data = *found->second;
    secret = data.show_state == AchievementData::ShowState::WhenUnlocked;
    if (!data.title.empty())
        name_label->set_text(TextFormatter::format(data.get_formatted_title()));
    description_label->set_text(TextFormatter::format(data.get_formatted_description()));
    if (StickerDataPtr shown = achievements.get_sticker_for_achievement(id))
        sticker->setup(shown->texture, true);
    else
        sticker->hide();
}

// Not clamped: 0.2 s gives 0.5, while a streak yet to start gives a negative value that the
// drawing skips.
float AchievementToastItem::streak_at(double since) const {
    return static_cast<float>(since / STREAK_TIME);
}

void AchievementToastItem::process(double delta) {
    const engine::Vec2 size = get_size();
    if (!entered_ && size.x > 0.0f) {
        // The card has its size from the frame it entered on: its colour and its confetti.
        entered_ = true;
        if (secret) set_self_modulate(SECRET_TINT);
        EffectPlayer::get().spawn(secret ? "confetti_secret" : "confetti", {}, 0.0f, this);
    }
    age += delta;
    const float target = age >= DURATION ? 0.0f : 1.0f;
    // Covers a share of the remaining distance: about 0.27 at 60 frames a second. The cap at 1
    // makes a long frame land on the target instead of overshooting it.
    scale += (target - scale) * std::min(static_cast<float>(delta) * SCALE_RATE, 1.0f);
    set_pivot_offset({size.x * 0.5f, 0.0f});
    set_scale({scale, scale});
    // The height swings between -11.5 and -4.5, so the card stays above its place.
    const float sway =
        static_cast<float>(std::sin(Global::get().global_t() * 5.0)) * FLOAT_SWAY - FLOAT_HEIGHT;
    set_position({-size.x * 0.5f, sway});
    // The scale also starts near zero, so the age test keeps a new card from closing at once.
    if (age < DURATION || scale >= GONE_SCALE) return;
    // A listener of closed may destroy this card, so the handle is checked before the member call.
    engine::Handle<AchievementToastItem> self(this);
    closed.emit();
    if (self) queue_free();
}

void AchievementToastItem::draw_control(engine::Renderer& renderer) {
    PopupPanel::draw_control(renderer);
    const engine::Vec2 size = get_size();
    for (double since : {age, age - SECOND_STREAK_DELAY}) {
        const float at = streak_at(since);
        if (at <= 0.0f || at >= 1.0f) continue;
        // Enters and leaves fully: on a 380 wide card x runs from -40 to 420.
        const float x = -STREAK_WIDTH + (size.x + 2.0f * STREAK_WIDTH) * at;
        renderer.draw_line({x, size.y}, {x + STREAK_WIDTH, 0.0f}, STREAK, STREAK_WIDTH * 0.5f);
    }
}

}  // namespace game
