/*
 * Shows one unlocked record on a card that holds four bodies, of which at most one is visible.
 * open_menu takes the record from the UI manager and hands it to set_unlock, which picks the body
 * by the record's runtime type. Only if a body was found does the base class open the menu.
 */
#include "game/progression/achievement_popup.h"

#include "engine/core/log.h"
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

bool AchievementPopup::set_unlock(const std::shared_ptr<const CustomResource>& record) {
    // Hiding all four first clears the body of the previous record, since the same popup is reused
    // for the next one.
    ball_unlock_info->hide();
    deck_unlock_info->hide();
    diff_unlock_info->hide();
    cosmetic_unlock_info->hide();
    // Each cast yields null for a record of another type, and also for a null record, so both fall
    // through to the final false.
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
    } else {
        return false;
    }
    return true;
}

bool AchievementPopup::open_menu(double extra_delay) {
    // A record with no body of its own (a sticker) would open an empty card: it is passed over.
    if (!set_unlock(UIManager::get().unlock_to_show)) {
        // The record may be null here, hence the "none" in place of its id.
        engine::Log::info("Unlock card: nothing to show for [%s]",
                          UIManager::get().unlock_to_show ? UIManager::get().unlock_to_show->id
                                                          : std::string("none"));
        return false;
    }
    return CustomPopupMenu::open_menu(extra_delay);
}

bool AchievementPopup::press(const std::string& button) {
    // Refuses a press by name while the menu is closed or its button disabled, so it does no more
    // than a click could.
    if (!is_open || button != "close" || close_button->disabled()) return false;
    return close_menu();
}

}  // namespace game
