#include "game/progression/achievement_popup.h"

#include "game/menus/ball_unlock_info.h"
#include "game/menus/cosmetic_unlock_info.h"
#include "game/menus/deck_unlock_info.h"
#include "game/menus/diff_unlock_info.h"
#include "game/ui/custom_button.h"
#include "game/ui/ui_manager.h"

namespace game {

AchievementPopup::AchievementPopup() : CustomPopupMenu("AchievementPopup") {
    set_title("UI_ACHIEVEMENT_UNLOCKED");
    ball_unlock_info = &body->add_child<BallUnlockInfo>();
    deck_unlock_info = &body->add_child<DeckUnlockInfo>();
    diff_unlock_info = &body->add_child<DiffUnlockInfo>();
    cosmetic_unlock_info = &body->add_child<CosmeticUnlockInfo>();
    close_button = &add_button("UI_OKAY");
    close_button->pressed.connect(this, [this] { close_menu(); });
}

void AchievementPopup::set_unlock(const std::shared_ptr<const CustomResource>& record) {
    ball_unlock_info->hide();
    deck_unlock_info->hide();
    diff_unlock_info->hide();
    cosmetic_unlock_info->hide();
    if (auto ball = std::dynamic_pointer_cast<const BallResource>(record)) {
        ball_unlock_info->set_data(ball);
        ball_unlock_info->show();
    } else if (auto deck = std::dynamic_pointer_cast<const DeckResource>(record)) {
        deck_unlock_info->set_data(deck);
        deck_unlock_info->show();
    } else if (auto difficulty = std::dynamic_pointer_cast<const DifficultyResource>(record)) {
        diff_unlock_info->set_data(difficulty);
        diff_unlock_info->show();
    } else if (auto cosmetic = std::dynamic_pointer_cast<const Cosmetic>(record)) {
        cosmetic_unlock_info->set_data(cosmetic);
        cosmetic_unlock_info->show();
    }
}

bool AchievementPopup::open_menu(double extra_delay) {
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    set_unlock(UIManager::get().unlock_to_show);
    return true;
}

bool AchievementPopup::press(const std::string& button) {
    if (!is_open || button != "close" || close_button->disabled()) return false;
    return close_menu();
}

}  // namespace game
