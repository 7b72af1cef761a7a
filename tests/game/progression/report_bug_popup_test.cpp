/*
 * Checks what a bug report carries and when it is sent. Three tests call the popup's static
 * helpers directly: cutting up long values, picking error lines from a log, and writing out a list
 * of balls. The last drives the whole form with scripted clicks and typing, then reads what
 * reached the fixture's backend. Its steps share one popup and one comment field, so their order
 * matters: text typed early is still there when later lines are added.
 */
#include "game/progression/report_bug_popup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/input/text_input_event.h"
#include "engine/ui/text_edit.h"
#include "game/services/ball_database.h"
#include "game/ui/custom_button.h"
#include "tests/game/support/online_fixture.h"
#include "tests/game/support/scripted_input.h"

namespace game {
namespace {

using testing::HasSubstr;

// Opening the stream empties an existing file, so a second call replaces the log. The stream
// closes on return, so the lines are written out before the code under test reads them.
void write_log(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << "\n";
}

TEST(BugReport, LongValuesGoInPiecesOf512) {
    AnalyticsManager::Props props;
    ReportBugPopup::put_prop(props, "logs", std::string(600, 'x'));
    ReportBugPopup::put_prop(props, "version", "0.1.0");
    // 600 characters split into 512 and 88. The pieces are numbered from 1 and the bare key is
    // left out.
    EXPECT_EQ(props.count("logs"), 0u);
    EXPECT_EQ(props.at("logs_1").size(), 512u);
    EXPECT_EQ(props.at("logs_2").size(), 88u);
    EXPECT_EQ(props.at("version"), "0.1.0");
    // Exactly 512 still fits in one piece, so the key gets no number.
    ReportBugPopup::put_prop(props, "build", std::string(512, 'y'));
    EXPECT_EQ(props.at("build").size(), 512u);
}

TEST(BugReport, TheLogSendsItsLastTenErrorLinesWithTheirPlaces) {
    testing_support::ContentFolder folder;
    const std::filesystem::path log = folder.path / "game.log";
    // Must run before the log is written: a missing file and a file without errors give different
    // texts.
    EXPECT_EQ(ReportBugPopup::recent_error_lines(log), "(no log file)");
    write_log(log, {"all fine", "INFO: started"});
    EXPECT_EQ(ReportBugPopup::recent_error_lines(log), "(no errors in log)");

    std::vector<std::string> lines = {"   at: stray", "ERROR: first", "   at: first_place",
                                      "plain"};
    for (int i = 1; i <= 9; ++i)
        lines.push_back((i % 2 ? "WARNING: w" : "SCRIPT ERROR: s") + std::to_string(i));
    write_log(log, lines);
    // From "ERROR: first" on, eleven lines count: that error, its place and nine more. Keeping ten
    // drops the error but leaves its place at the head, so the limit counts lines, not errors with
    // their places.
    const std::string sent = ReportBugPopup::recent_error_lines(log);
    EXPECT_THAT(sent, testing::Not(HasSubstr("ERROR: first")));
    EXPECT_THAT(sent, testing::StartsWith("   at: first_place\nWARNING: w1"));
    EXPECT_THAT(sent, testing::EndsWith("SCRIPT ERROR: s8\nWARNING: w9"));
    EXPECT_THAT(sent, testing::Not(HasSubstr("stray")));
}

TEST(BugReport, TheSavedRunsBallsAreListedBySlot) {
    test::OnlineFixture f;
    f.start();
    EXPECT_EQ(ReportBugPopup::ball_list_text({}), "(empty)");
    BallDatabase& database = BallDatabase::get();
    auto mixed = std::make_shared<BallItem>();
    mixed->data = database.get_ball_by_id("APPLE");
    mixed->mixed_data = database.get_ball_by_id("8-BALL");
    mixed->level = 2;
    mixed->base_score = 7;
    auto unknown = std::make_shared<BallItem>();
    EXPECT_EQ(ReportBugPopup::ball_list_text({nullptr, nullptr, mixed, nullptr, unknown}),
              "0:null, 1:null, 2:APPLE lv2 s7+8-BALL, 3:null, 4:?? lv1 s0");
}

TEST(BugReport, TheFormSendsOnlyAWordedCommentAndShowsWhatItSends) {
    test::OnlineFixture f;
    f.start();
    test::ScriptedInput input{f.tree};
    f.services.input_manager->set_route(&input.route);
    f.services.settings_manager->set_use_analytics(true);
    const char* home = std::getenv("HOME");
    ASSERT_TRUE(home);
    write_log(f.user.path / "game.log",
              {std::string("ERROR: cannot read ") + home + "/games/x.json"});
    auto& popup = f.tree.root().add_child<ReportBugPopup>(f.user.path / "game.log");
    popup.open_menu();
    input.idle(40);
    EXPECT_TRUE(popup.send_button->disabled());
    auto type = [&](const std::string& text) {
        auto typed = std::make_unique<engine::TextInputEvent>();
        typed->text = text;
        input.frame_of(std::move(typed));
    };
    input.click(popup.comment->get_global_rect().center());
    // Blanks and a line break do not make a comment. They stay in the field and come off only when
    // the sent text is trimmed.
    type("   ");
    input.tap(SDLK_RETURN);
    EXPECT_TRUE(popup.send_button->disabled());
    EXPECT_THAT(popup.preview_label->get_text(), HasSubstr("~/games/x.json"));
    EXPECT_THAT(popup.preview_label->get_text(), testing::Not(HasSubstr(home)));

    // A comment of several lines goes whole, trimmed only at its ends.
    type("the ball fell");
    input.tap(SDLK_RETURN);
    type("through the cloth  ");
    EXPECT_FALSE(popup.send_button->disabled());
    input.click(popup.send_button->get_global_rect().center());
    input.idle(5);
    ASSERT_EQ(f.backend->feedback.size(), 1u);
    const auto& sent = f.backend->feedback[0];
    EXPECT_EQ(sent.category, "bug_report");
    EXPECT_EQ(sent.comment, "the ball fell\nthrough the cloth");
    EXPECT_EQ(sent.props.at("logs"), "ERROR: cannot read ~/games/x.json");
    EXPECT_EQ(sent.props.at("build"), "(empty)");
    EXPECT_THAT(popup.status_label->get_text(), HasSubstr("#41a65c"));
    EXPECT_EQ(popup.comment->get_text(), "");

    // Without consent nothing goes and the comment stays for another try.
    f.services.settings_manager->set_use_analytics(false);
    // The button still takes the press; the refusal shows in the status text, and the backend
    // keeps just the earlier report.
    input.click(popup.comment->get_global_rect().center());
    type("again");
    input.click(popup.send_button->get_global_rect().center());
    input.idle(5);
    EXPECT_EQ(f.backend->feedback.size(), 1u);
    EXPECT_THAT(popup.status_label->get_text(), HasSubstr("#8a3030"));
    EXPECT_EQ(popup.comment->get_text(), "again");
}

}  // namespace
}  // namespace game
