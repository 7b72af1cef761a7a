// The popup kinds table: a kind added through the registration the table uses is made on first
// ask, opens and closes through the registry, and stands after the table's kinds; the game's
// table names every kind once.

#include "game/ui/popup_kinds.h"

#include "tests/game/support/ui_fixture.h"

#include "game/ui/custom_button.h"
#include "game/ui/custom_popup_menu.h"
#include "game/ui/toast_notification.h"
#include "game/ui/ui_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace game {
namespace {

using test::UiFixture;

/// A kind the game does not have.
constexpr auto TEST_KIND = static_cast<PopupKind>(1000);

class TestPopup : public CustomPopupMenu {
public:
    TestPopup() : CustomPopupMenu("TestPopup") {
        set_title("UI_TEST");
        add_button("UI_OKAY").pressed.connect(this, [this] { close_menu(); });
    }
};

TEST(PopupKinds, AnAddedKindIsMadeOnFirstAskAndOpensAndClosesThroughTheRegistry) {
    UiFixture f;
    int made = 0;
    f.ui.add_kind({TEST_KIND, [&](engine::Node& scene) -> CustomPopupMenu& {
                       ++made;
                       return scene.add_child<TestPopup>();
                   }});
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(f.ui.is_open(TEST_KIND));

    f.ui.open_settings();
    f.input.idle(1);
    f.ui.open(TEST_KIND);
    EXPECT_EQ(made, 1);
    CustomPopupMenu& popup = f.ui.popup(TEST_KIND);
    EXPECT_EQ(popup.name(), "TestPopup");
    EXPECT_TRUE(f.ui.is_open(TEST_KIND));
    EXPECT_EQ(f.ui.top_popup(), &popup);
    EXPECT_TRUE(f.tree.is_paused());
    // After every kind of the table, ahead of the toast.
    CustomPopupMenu& last_of_table = f.ui.popup(PopupKind::REPORT_BUG);
    EXPECT_LT(last_of_table.index_in_parent(), popup.index_in_parent());
    EXPECT_LT(popup.index_in_parent(), f.ui.toast().index_in_parent());

    f.input.idle(30);
    EXPECT_TRUE(f.ui.close(TEST_KIND));
    EXPECT_FALSE(f.ui.is_open(TEST_KIND));
    EXPECT_FALSE(f.ui.close(TEST_KIND));
    f.ui.close(PopupKind::SETTINGS);
    EXPECT_FALSE(f.tree.is_paused());

    f.input.idle(30);
    f.ui.open(TEST_KIND);  // the one made before
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(f.ui.is_open(TEST_KIND));
}

TEST(PopupKinds, TheGamesTableNamesEveryKindOnce) {
    std::set<PopupKind> seen;
    for (const PopupKindEntry& entry : POPUP_KINDS) {
        EXPECT_TRUE(seen.insert(entry.kind).second) << static_cast<int>(entry.kind);
        EXPECT_TRUE(entry.build) << static_cast<int>(entry.kind);
    }
    for (int kind = 0; kind <= static_cast<int>(PopupKind::REPORT_BUG); ++kind)
        EXPECT_TRUE(seen.contains(static_cast<PopupKind>(kind))) << kind;
}

}  // namespace
}  // namespace game
