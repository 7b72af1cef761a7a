/*
 * Fills an unlock card from a ball resource; the constructor builds the child controls once, and
 * `set_data` only changes what they show, so it can be called again for another ball.
 */
#include "game/menus/ball_unlock_info.h"

#include "game/services/achievement_manager.h"
#include "game/table/ball_face.h"
#include "game/ui/ball_display.h"

namespace game {

BallUnlockInfo::BallUnlockInfo() : UnlockInfo("BallUnlockInfo") {
    description_label = &add_child<engine::Label>("", "Description");
    description_label->set_font_size(20);
    description_label->set_horizontal_alignment(engine::HAlign::CENTER);
    description_label->set_autowrap(true);
    ball_display = &add_child<BallDisplay>();
    ball_display->set_custom_minimum_size({PICTURE_SIZE, PICTURE_SIZE});
}

void BallUnlockInfo::set_data(const BallResourcePtr& ball) {
    // A null ball leaves the previous texts and picture in place.
    if (!ball) return;
    set_texts(AchievementManager::get().get_unlock_requirement(*ball), ball->get_formatted_name());
    description_label->set_text(ball->get_formatted_description(1));
    ball_display->set_tex(BallFace::texture(*ball));
}

}  // namespace game
