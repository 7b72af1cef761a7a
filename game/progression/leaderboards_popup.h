#pragma once
// The online daily leaderboard of one date: a row per player, best first, the player's own row
// tinted (added at the end when it is beyond the page), a header with the board's play type,
// the date and the player's name, a refresh button, a spinner while the backend is asked, and
// panels for a board that cannot be fetched (offline) or has nobody on it. A newer refresh
// always replaces an older one, whichever answers first.

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"
#include "game/ui/custom_popup_menu.h"

namespace game {

class CustomScrollView;
class LeaderboardEntry;
class LeaderboardMark;

class LeaderboardsPopup : public CustomPopupMenu {
public:
    LeaderboardsPopup();

    /// Takes the date the registry holds for it (`leaderboard_date_to_show`).
    bool open_menu(double extra_delay = 0.0) override;
    /// "refresh".
    bool press(const std::string& button) override;

    engine::Task<> refresh_leaderboards();

    engine::DateTime selected_date;
    int _refresh_id = 0;
    engine::RichTextLabel* header = nullptr;
    LeaderboardMark* spinner = nullptr;
    CustomScrollView* scroll = nullptr;
    engine::BoxContainer* rows = nullptr;
    engine::RichTextLabel* offline_panel = nullptr;
    engine::RichTextLabel* no_entry_label = nullptr;
    CustomButton* refresh_button = nullptr;

    std::vector<LeaderboardEntry*> entries() const;

private:
    void listen_to_backend();
    void clear_rows();
    LeaderboardEntry& add_row();
};

}  // namespace game
