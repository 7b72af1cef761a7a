#include "game/ui/achievement_toast_item.h"

#include <algorithm>

#include "engine/i18n/translation_server.h"
#include "engine/ui/box_container.h"
#include "game/services/achievement_manager.h"

namespace game {

AchievementToastItem::AchievementToastItem() : PopupPanel("AchievementToast") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    set_mouse_filter(engine::MouseFilter::IGNORE);
    set_custom_minimum_size({360.0f, 0.0f});
    auto& column = add_child<engine::BoxContainer>(true, "Column");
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
}

void AchievementToastItem::setup(const std::string& id) {
    ach_id = id;
    const auto& database = AchievementManager::get().database;
    auto found = database.find(id);
    if (found == database.end()) {
        name_label->set_text(engine::TranslationServer::get().translate(id));
        description_label->hide();
        return;
    }
    name_label->set_text(found->second->get_formatted_title());
    description_label->set_text(found->second->get_formatted_description());
}

void AchievementToastItem::process(double delta) {
    age += delta;
    const double end = SHOW_TIME + 2.0 * SLIDE_TIME;
    const double in = std::min(age / SLIDE_TIME, 1.0);
    const double out = std::clamp((age - SHOW_TIME - SLIDE_TIME) / SLIDE_TIME, 0.0, 1.0);
    const float drop = static_cast<float>(1.0 - in + out);
    const engine::Vec2 size = get_size();
    set_position({-size.x * 0.5f, -drop * (size.y + 40.0f)});
    if (age < end) return;
    engine::Handle<AchievementToastItem> self(this);
    closed.emit();
    if (self) queue_free();
}

}  // namespace game
