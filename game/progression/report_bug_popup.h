#pragma once
// The game's own bug report: a comment sent to the backend as feedback with the game's version,
// the latest error lines of the log and the saved run's balls. The popup shows the player all
// that it will send, with the home folder taken out of every path.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "game/data/ball_item.h"
#include "game/services/analytics_manager.h"
#include "game/ui/custom_popup_menu.h"

namespace engine {
class TextEdit;
}

namespace game {

class CustomButton;

class ReportBugPopup : public CustomPopupMenu {
public:
    static constexpr std::size_t PROP_PIECE = 512;
    static constexpr int MAX_LOG_LINES = 10;
    static constexpr const char* CATEGORY = "bug_report";

    /// `log_file`: the log whose error lines go with the report.
    explicit ReportBugPopup(std::filesystem::path log_file = default_log_file());

    static std::filesystem::path default_log_file();

    bool open_menu(double extra_delay = 0.0) override;
    engine::Task<> send();
    void update_send_button();

    /// What a report sends besides the comment, home folder stripped, long values in pieces.
    AnalyticsManager::Props build_props() const;
    /// `value` under `key`, or in pieces of PROP_PIECE characters under "key_1", "key_2", ...
    static void put_prop(AnalyticsManager::Props& props, const std::string& key,
                         const std::string& value);
    static std::string ball_list_text(const std::vector<BallItemPtr>& balls);
    /// The last error and warning lines of the log, each with its "   at:" line.
    static std::string recent_error_lines(const std::filesystem::path& log_file);
    /// `text` with the player's home folder shown as "~".
    static std::string strip_home(std::string text);

    engine::TextEdit* comment = nullptr;
    CustomButton* send_button = nullptr;
    engine::RichTextLabel* status_label = nullptr;
    engine::RichTextLabel* preview_label = nullptr;
    bool is_sending = false;

private:
    std::string trimmed_comment() const;
    void show_preview();

    std::filesystem::path log_file_;
};

}  // namespace game
