#include "game/services/hover_state.h"

#include "engine/core/scene_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

using namespace game;
using testing::ElementsAre;

TEST(HoverState, ShowsAnObjectOnceAndClearsOnlyForTheHoveredObject) {
    engine::SceneTree tree;
    HoverState hover;
    std::vector<std::string> log;
    hover.item_hovered.connect_static([&](engine::Node& n, const BallItemPtr&, InfoKind kind) {
        log.push_back(fmt::format("show {} {}", n.name(), static_cast<int>(kind)));
    });
    hover.hover_cleared.connect_static([&] { log.push_back("hide"); });
    hover.selection_moved.connect_static(
        [&](engine::Node& n) { log.push_back("frame " + n.name()); });
    auto& a = tree.root().add_child<engine::Node>("a");
    auto& b = tree.root().add_child<engine::Node>("b");
    auto item = std::make_shared<BallItem>();

    hover.set_hovered_item(a, item, InfoKind::Cube);
    hover.set_hovered_item(a, item);  // already hovered: nothing
    EXPECT_THAT(log, ElementsAre("show a 1", "frame a"));
    EXPECT_EQ(hover.hovered_item, item);
    log.clear();

    hover.unset_hovered_item(b);  // not the hovered object
    hover.begin_capture();
    hover.unset_hovered_item(a);  // screenshots keep the hover
    EXPECT_TRUE(log.empty());
    hover.end_capture();  // and let it go once they are taken: its holder will not again
    EXPECT_THAT(log, ElementsAre("hide"));
    EXPECT_FALSE(hover.hovered_item);
    EXPECT_FALSE(hover.hovered_item_object);
    log.clear();

    // Hovered again before the screenshots end, it keeps its card.
    hover.set_hovered_item(a, item);
    hover.begin_capture();
    hover.unset_hovered_item(a);
    hover.set_hovered_item(a, item);
    hover.end_capture();
    EXPECT_THAT(log, ElementsAre("show a 0", "frame a"));
    EXPECT_EQ(hover.hovered_item_object.get(), &a);
}
