// The run's summary outlives the scene it watched: a player who leaves a run for the title and
// quits there still gets the line `--report` promised.

#include "game/app/run_report.h"

#include <gtest/gtest.h>

#include "game/run/game_manager.h"
#include "game/ui/ui_manager.h"
#include "tests/game/support/game_fixture.h"

namespace game {
namespace {

TEST(RunReport, HandsOnItsSummaryWhenItsSceneGoes) {
    test::GameFixture f;
    f.use_deck({"1-BALL"});
    GameManager& game = f.start();
    auto& scene = f.tree.root().add_child<engine::Node>("GameScene");
    RunReport& report = scene.add_child<RunReport>(game);
    report.shots = 3;
    std::string kept;
    report.leaving.connect_static([&kept](const std::string& line) { kept = line; });
    game.lose_game();
    f.frames(2);
    // The player leaves the end-of-run screen for the title: the screen closes, the scene goes.
    f.services.ui_manager->close_all();
    f.frames(1);
    EXPECT_EQ(report.result(), "lost");
    std::string expected = report.to_json();

    f.tree.root().remove_child(scene);

    EXPECT_EQ(kept, expected);
    EXPECT_NE(kept.find("\"shots\":3"), std::string::npos) << kept;
    EXPECT_NE(kept.find("\"result\":\"lost\""), std::string::npos) << kept;
}

}  // namespace
}  // namespace game
