// The hearts row: full and broken hearts out of a maximum, which hearts animate, where the next
// loss stands, and the arc layout.

#include <gtest/gtest.h>

#include "engine/core/scene_tree.h"
#include "game/ui/heart.h"
#include "game/ui/hp_info.h"
#include "tests/game/support/scene_services.h"

#include <cmath>
#include <string>

namespace game {
namespace {

using engine::Vec2;

/// "F" for a full heart, "B" for a broken one, "-" for a hidden one; lower case while it
/// animates.
std::string look(const HpInfo& row) {
    std::string out;
    for (const Heart* heart : row.hearts) {
        char c = !heart->is_visible() ? '-' : heart->broken ? 'B' : 'F';
        if (heart->playing != Heart::Animation::NONE) c = static_cast<char>(std::tolower(c));
        out += c;
    }
    return out;
}

struct HpRow : testing::Test {
    test::SceneServices services;  // a breaking heart sounds
    engine::SceneTree tree;
    HpInfo& row = tree.root().add_child<HpInfo>();
};

TEST_F(HpRow, ShowsFullHeartsOutOfTheMaximumAndAnimatesOnlyTheChange) {
    row.show(3, 3, true);
    EXPECT_EQ(look(row), "FFF");
    row.show(2, 3, false);
    EXPECT_EQ(look(row), "FFb");  // only the lost heart breaks, with its animation
    EXPECT_EQ(row.get_lose_hp_position(), row.hearts[1]->get_global_position());
    tree.advance(1.0);
    EXPECT_EQ(look(row), "FFB");
    row.show(3, 3, false);
    EXPECT_EQ(look(row), "FFf");  // restored

    row.show(1, 5, true);
    EXPECT_EQ(look(row), "FBBBB");  // more hearts are made, and an instant change is still
    row.show(2, 2, true);
    EXPECT_EQ(look(row), "FF---");
    row.show(4, 3, true);
    EXPECT_EQ(look(row), "FFFF-");  // healed past the run's maximum: every full heart shows
}

TEST_F(HpRow, TheNextLossStandsOnTheLastFullHeart) {
    row.set_position({100, 50});
    row.show(5, 5, true);
    Vec2 last = row.get_lose_hp_position();
    EXPECT_EQ(last, row.hearts[4]->get_global_position());
    EXPECT_GT(last.x, 100.0f);  // the row is centred on its position
    EXPECT_NEAR(row.hearts[0]->get_global_position().x + last.x, 200.0f, 1e-3f);
    row.show(0, 5, true);
    EXPECT_EQ(row.get_lose_hp_position(), Vec2(100, 50));
}

TEST_F(HpRow, TheArcSpreadsThirtyDegreesPerHeartBelowTheRowAndALoneHeartStandsUnderIt) {
    row.position_in_arc = true;
    row.show(3, 3, true);
    // A spread of 90 degrees: the first heart 45 degrees one way of straight down, the last
    // 45 degrees the other way, all 40 units from the row.
    const float s = HpInfo::ARC_RADIUS * std::sqrt(0.5f);
    EXPECT_NEAR(row.hearts[0]->get_position().x, -s, 1e-3f);
    EXPECT_NEAR(row.hearts[0]->get_position().y, s, 1e-3f);
    EXPECT_NEAR(row.hearts[1]->get_position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(row.hearts[1]->get_position().y, HpInfo::ARC_RADIUS, 1e-3f);
    EXPECT_NEAR(row.hearts[2]->get_position().x, s, 1e-3f);

    row.show(1, 1, true);
    EXPECT_EQ(row.hearts[0]->get_position(), Vec2(0.0f, HpInfo::ARC_RADIUS));
    EXPECT_EQ(look(row), "F--");
}

}  // namespace
}  // namespace game
