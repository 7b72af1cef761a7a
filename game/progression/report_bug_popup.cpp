/*
 * Collects a comment, shows the data that goes with it and sends both as feedback. `build_props`
 * gathers the version, log lines and saved balls for the preview as well as for `send`, so the two
 * have the same fields. `is_sending` and the trimmed comment together decide whether the button
 * works, and `update_send_button` has to run after either changes. The static helpers turn the log
 * and the ball lists into plain text.
 */
#include "game/progression/report_bug_popup.h"

#include <cstdlib>
#include <deque>
#include <fstream>

#include "engine/i18n/translation_server.h"
#include "engine/text/rich_text.h"
#include "engine/ui/text_edit.h"
#include "game/data/game_info.h"
#include "game/data/run_state.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_button.h"

namespace game {

namespace {

const engine::Color TEXT_COLOR = engine::Color::from_rgba8(0xdc, 0xdf, 0xf0);
const engine::Color PREVIEW_COLOR = engine::Color::from_rgba8(0xa8, 0xab, 0xc0);
constexpr float FORM_WIDTH = 520.0f;
/// Room for five lines of the comment; a longer one scrolls.
constexpr float COMMENT_HEIGHT = 140.0f;

// For "  ab " the first kept index is 2 and the last is 3, so two characters are taken. Text of
// blanks alone becomes empty, which counts as no comment.
std::string trim(const std::string& text) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

engine::RichTextLabel& form_label(engine::Control& parent, const char* name, int size,
                                  engine::Color colour) {
    auto& label = parent.add_child<engine::RichTextLabel>("", name);
    label.set_fit_content(true);
    label.set_font_size(size);
    label.set_default_color(colour);
    label.set_custom_minimum_size({FORM_WIDTH, 0.0f});
    label.set_mouse_filter(engine::MouseFilter::IGNORE);
    return label;
}

}  // namespace

ReportBugPopup::ReportBugPopup(std::filesystem::path log_file)
    : CustomPopupMenu("ReportBugPopup"), log_file_(std::move(log_file)) {
    set_title("UI_BUG_REPORT");
    form_label(*body, "Explanation", 20, TEXT_COLOR)
        .set_text(engine::TranslationServer::get().translate("UI_BUG_REPORT_DESC"));
    comment = &body->add_child<engine::TextEdit>("Comment");
    comment->set_placeholder(engine::TranslationServer::get().translate("UI_BUG_REPORT_HINT"));
    comment->set_custom_minimum_size({FORM_WIDTH, COMMENT_HEIGHT});
    comment->set_max_length(1000);
    comment->text_changed.connect(this, [this](const std::string&) { update_send_button(); });
    form_label(*body, "PreviewTitle", 18, TEXT_COLOR)
        .set_text(engine::TranslationServer::get().translate("UI_BUG_REPORT_SENDS"));
    preview_label = &form_label(*body, "Preview", 14, PREVIEW_COLOR);
    status_label = &form_label(*body, "Status", 20, TEXT_COLOR);
    send_button = &add_button("UI_SEND");
    send_button->pressed.connect(this, [this] { run(send()); });
    // The comment starts empty, so this leaves the button disabled until something is typed.
    update_send_button();
}

// Without a save folder the path is empty, which `recent_error_lines` reports as "(no log file)".
std::filesystem::path ReportBugPopup::default_log_file() {
    const std::filesystem::path& folder = SaveManager::get().folder();
    return folder.empty() ? std::filesystem::path{}
                          : folder / LOG_FOLDER / (std::string(GAME_ID) + ".log");
}

// Each opening starts with an empty form and a newly read preview. `is_sending` is not reset, so a
// report still on its way keeps the button disabled after reopening.
bool ReportBugPopup::open_menu(double extra_delay) {
    comment->clear();
    status_label->set_text("");
    update_send_button();
    show_preview();
    return CustomPopupMenu::open_menu(extra_delay);
}

std::string ReportBugPopup::trimmed_comment() const {
    return trim(comment->get_text());
}

void ReportBugPopup::update_send_button() {
    send_button->set_disabled(is_sending || trimmed_comment().empty());
}

void ReportBugPopup::show_preview() {
    std::string text;
    for (const auto& [key, value] : build_props()) {
        if (!text.empty()) text += "\n";
        text += key + ": " + value;
    }
    // Log lines can contain square brackets, which the label would otherwise read as tags.
    preview_label->set_text(engine::escape_rich_text(text));
}

engine::Task<> ReportBugPopup::send() {
    const std::string text = trimmed_comment();
    // The button's state is not enough, as `send` is public and can be called directly.
    if (is_sending || text.empty()) co_return;
    // Set before the wait below, so a second call made meanwhile returns at once. `text` is
    // already a copy, so typing during the wait does not alter this report.
    is_sending = true;
    update_send_button();
    status_label->set_text(engine::TranslationServer::get().translate("UI_SENDING"));
    // The comment has the home folder stripped just like the log lines. A call without a result
    // counts as not sent.
    const bool sent =
        (co_await AnalyticsManager::get().send_feedback(CATEGORY, strip_home(text), build_props()))
            .value_or(false);
    is_sending = false;
    if (sent) {
        status_label->set_text("[color=#41a65c]" +
                               engine::TranslationServer::get().translate("UI_BUG_REPORT_SENT") +
                               "[/color]");
        // Cleared only after success; a failed report keeps its text for another try.
        comment->clear();
    } else {
        status_label->set_text("[color=#8a3030]" +
                               engine::TranslationServer::get().translate("UI_BUG_REPORT_FAILED") +
                               "[/color]");
    }
    update_send_button();
}

AnalyticsManager::Props ReportBugPopup::build_props() const {
    AnalyticsManager::Props props;
    put_prop(props, "version", GAME_VERSION);
    // The home folder is stripped before `put_prop` cuts the text, since a path split across two
    // pieces would no longer be found.
    put_prop(props, "logs", strip_home(recent_error_lines(log_file_)));
    // With no saved run both ball lists are written as "(empty)".
    const RunStatePtr run = SaveManager::get().read_saved_run();
    put_prop(props, "build", ball_list_text(run ? run->current_build : std::vector<BallItemPtr>{}));
    put_prop(props, "passives",
             ball_list_text(run ? run->current_passives : std::vector<BallItemPtr>{}));
    return props;
}

// A value of size 1200 becomes `key_1` and `key_2` with 512 each and `key_3` with 176. One of
// exactly 512, or an empty one, stays whole under the plain key.
void ReportBugPopup::put_prop(AnalyticsManager::Props& props, const std::string& key,
                              const std::string& value) {
    if (value.size() <= PROP_PIECE) {
        props[key] = value;
        return;
    }
    for (std::size_t start = 0, piece = 1; start < value.size(); start += PROP_PIECE, ++piece)
        props[key + "_" + std::to_string(piece)] = value.substr(start, PROP_PIECE);
}

std::string ReportBugPopup::ball_list_text(const std::vector<BallItemPtr>& balls) {
    if (balls.empty()) return "(empty)";
    std::string text;
    for (std::size_t slot = 0; slot < balls.size(); ++slot) {
        if (slot > 0) text += ", ";
        const BallItemPtr& ball = balls[slot];
        text += std::to_string(slot) + ":";
        if (!ball) {
            text += "null";
            continue;
        }
        text += (ball->data ? ball->data->id : std::string("??")) + " lv" +
                std::to_string(ball->level) + " s" + std::to_string(ball->base_score);
        if (ball->mixed_data) text += "+" + ball->mixed_data->id;
    }
    return text;
}

// Reads the log from start to end and keeps the newest MAX_LOG_LINES matching lines. The "   at:"
// lines count towards that limit, so ten lines may cover just five errors. Where there is nothing
// to show, a note in brackets takes the place of the lines.
std::string ReportBugPopup::recent_error_lines(const std::filesystem::path& log_file) {
    std::error_code error;
    // Passing `error` makes a failed file check return false instead of throwing.
    if (log_file.empty() || !std::filesystem::is_regular_file(log_file, error))
        return "(no log file)";
    std::ifstream in(log_file);
    if (!in) return "(could not open log)";
    std::deque<std::string> taken;
    std::string line;
    bool after_error = false;
    while (std::getline(in, line)) {
        // `getline` drops the newline but leaves the carriage return of a CRLF log.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only a line directly after an error or warning qualifies; the flag is reset below, so a
        // second "   at:" line in a row is skipped.
        if (after_error && line.starts_with("   at:")) {
            taken.push_back(line);
        } else if (line.starts_with("ERROR:") || line.starts_with("WARNING:") ||
                   line.starts_with("SCRIPT ERROR:")) {
            taken.push_back(line);
            after_error = true;
            // This jumps past the reset of `after_error`, and also past the trim at the loop's
            // end. A log that ends in error lines can therefore leave more than the limit, which
            // is why the trim is repeated after the loop.
            continue;
        }
        after_error = false;
        while (taken.size() > static_cast<std::size_t>(MAX_LOG_LINES)) taken.pop_front();
    }
    while (taken.size() > static_cast<std::size_t>(MAX_LOG_LINES)) taken.pop_front();
    if (taken.empty()) return "(no errors in log)";
    std::string text;
    for (const std::string& kept : taken) {
        if (!text.empty()) text += "\n";
        text += kept;
    }
    return text;
}

std::string ReportBugPopup::strip_home(std::string text) {
    const char* home = std::getenv("HOME");
    // A home of "/" would turn each slash in the text into "~", so anything shorter than two
    // characters is ignored.
    if (!home || std::string_view(home).size() < 2) return text;
    const std::string folder = home;
    // With a home of "/home/me", "/home/me/a.log" becomes "~/a.log". The search goes on one
    // character after the match, just past the inserted "~".
    for (std::size_t at = text.find(folder); at != std::string::npos;
         at = text.find(folder, at + 1))
        text.replace(at, folder.size(), "~");
    return text;
}

}  // namespace game
