#include "game/menus/ball_unlock_info.h"

#include "game/services/achievement_manager.h"
#include "game/ui/display_item_ball.h"

namespace game {

BallUnlockInfo::BallUnlockInfo() : UnlockInfo("BallUnlockInfo") {
    description_label = &add_child<engine::Label>("", "Description");
    description_label->set_font_size(20);
    description_label->set_horizontal_alignment(engine::HAlign::CENTER);
    description_label->set_autowrap(true);
    picture = &add_child<engine::Control>("Picture");
    picture->set_custom_minimum_size({PICTURE_SIZE, PICTURE_SIZE});
    picture->set_mouse_filter(engine::MouseFilter::IGNORE);
    ball_display = &picture->add_child<DisplayItemBall>();
    ball_display->set_scale(engine::Vec2{1.0f, 1.0f} * (PICTURE_SIZE * 0.4f / DisplayItem::RADIUS));
}

void BallUnlockInfo::set_data(const BallResourcePtr& ball) {
    if (!ball) return;
    set_texts(AchievementManager::get().get_unlock_requirement(*ball), ball->get_formatted_name());
    description_label->set_text(ball->get_formatted_description(1));
    ball_display->set_data(ball);
}

void BallUnlockInfo::process(double) {
    // The ball follows the picture area as the card is laid out.
    ball_display->set_position(picture->get_size() * 0.5f);
}

}  // namespace game
