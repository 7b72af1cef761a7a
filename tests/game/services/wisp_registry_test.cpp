/*
 * Checks which wisps the registry keeps and which of their callbacks it runs. Fake wisps write
 * every callback to a shared log, so the tests can read both the order and the absence of calls.
 * Most tests use a bare registry and tree; the last starts a game, because the round's state
 * decides whether a new wisp may live.
 */
#include "game/services/wisp_registry.h"

#include "tests/game/support/game_fixture.h"

#include "engine/core/scene_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace game;
using testing::ElementsAre;

namespace {

class FakeWisp : public WispRegistry::RegisteredWisp {
public:
    FakeWisp(std::vector<std::string>* log, int id) : log_(log), id_(id) {}
    void kill_wisp() override { log_->push_back("kill " + std::to_string(id_)); }
    void terminate() override { log_->push_back("terminate " + std::to_string(id_)); }
    void refuse() override {
        // Logs first, then asks to be freed at the end of the frame, so the reference that add
        // returns is still valid right after the refusal.
        log_->push_back("refuse " + std::to_string(id_));
        queue_free();
    }

private:
    std::vector<std::string>* log_;
    int id_;
};

// A registry with no game running.
struct Wisps : testing::Test {
    engine::SceneTree tree;
    WispRegistry registry;
    std::vector<std::string> log;

    FakeWisp& add(int id) {
        auto& wisp = tree.root().add_child<FakeWisp>(&log, id);
        registry.add_wisp(wisp);
        return wisp;
    }
};

}  // namespace

TEST_F(Wisps, TheRegistryRefusesTheWispThatWouldFillIt) {
    std::vector<FakeWisp*> wisps;
    // The wisp numbered 499 would be the 500th and is turned away, which leaves 499.
    for (int i = 0; i < 500; ++i) wisps.push_back(&add(i));
    EXPECT_EQ(registry.active_wisps.size(), 499u);
    EXPECT_THAT(log, ElementsAre("refuse 499"));
    tree.step_frames(1);  // the refused wisp is freed at the end of the frame
    EXPECT_EQ(registry.active_wisps.size(), 499u);
    registry.remove_wisp(*wisps[0]);
    EXPECT_EQ(registry.active_wisps.size(), 498u);
    log.clear();
    registry.clear_wisps();
    EXPECT_FALSE(registry.has_active_wisp());
    EXPECT_EQ(log.size(), 498u);
    // Wisp 0 was removed by hand, so the clearing starts at 1.
    EXPECT_EQ(log.front(), "kill 1");
}

TEST_F(Wisps, TerminateEndsEveryWispInOrderAndSkipsFreedOnes) {
    for (int i = 1; i <= 3; ++i) add(i);
    tree.root().remove_child(add(4));  // gone before the call
    registry.terminate_wisps();
    EXPECT_FALSE(registry.has_active_wisp());
    EXPECT_THAT(log, ElementsAre("terminate 1", "terminate 2", "terminate 3"));
}

TEST(WispsInAGame, AWispAfterTheSettlementDiesAtOnce) {
    test::GameFixture f;
    f.use_deck({"1-BALL"});
    GameManager& game = f.start();
    WispRegistry& registry = f.services.global->wisps;
    std::vector<std::string> log;
    // Once the round's end is done, a new wisp is killed on being added and is not kept.
    game.round.round_end_done = true;
    registry.add_wisp(f.tree.root().add_child<FakeWisp>(&log, 0));
    EXPECT_FALSE(registry.has_active_wisp());
    game.round.round_end_done = false;
    registry.add_wisp(f.tree.root().add_child<FakeWisp>(&log, 1));
    EXPECT_TRUE(registry.has_active_wisp());
    EXPECT_THAT(log, ElementsAre("kill 0"));
}
