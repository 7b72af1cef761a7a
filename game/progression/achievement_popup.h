#pragma once
// The unlock popup: presents one record an achievement unlocked, on the body of its kind (a
// ball, a deck, a difficulty or a table cosmetic). The achievement manager queues the records;
// the popup registry opens this once the player is out of the game scene, one record at a time.

#include "game/data/custom_resource.h"
#include "game/ui/custom_popup_menu.h"

#include <memory>

namespace game {

class BallUnlockInfo;
class CosmeticUnlockInfo;
class DeckUnlockInfo;
class DiffUnlockInfo;

class AchievementPopup : public CustomPopupMenu {
public:
    AchievementPopup();

    /// Hides every body, then shows and fills the one of the record's kind; false for a record
    /// of no kind it shows (a sticker), which leaves every body hidden.
    bool set_unlock(const std::shared_ptr<const CustomResource>& record);
    /// Takes the record the registry holds for it (`unlock_to_show`); does not open for a record
    /// it has no body for.
    bool open_menu(double extra_delay = 0.0) override;
    bool press(const std::string& button) override;

    BallUnlockInfo* ball_unlock_info = nullptr;
    DeckUnlockInfo* deck_unlock_info = nullptr;
    DiffUnlockInfo* diff_unlock_info = nullptr;
    CosmeticUnlockInfo* cosmetic_unlock_info = nullptr;
    CustomButton* close_button = nullptr;
};

}  // namespace game
