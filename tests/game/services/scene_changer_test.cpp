/*
 * Changes scenes with the hover state, the popups and the tree in place and checks the order of
 * the steps. A fixture logs what the overlay, the popups and the scene factories report, so one
 * list shows both order and repeats. Tests ask for a change and then advance the tree, which
 * carries a covered change through its wait.
 */
#include "game/services/scene_changer.h"
#include "game/services/hover_state.h"

#include "tests/game/support/scene_services.h"

#include "engine/core/scene_tree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace game;
using testing::ElementsAre;

namespace {

// A scene changer over the services a change reaches, logging what the overlay, the popups and
// the scene factories see.
struct SceneChanges : testing::Test {
    test::SceneServices services;
    engine::SceneTree tree;
    UIManager& ui = services.ui;
    HoverState hover;
    // Takes the hover state declared just above, which is therefore built earlier and destroyed
    // later.
    SceneChanger scenes{hover};
    std::vector<std::string> log;

    SceneChanges() {
        scenes.cover_changed.connect_static(
            [this](bool covered) { log.push_back(covered ? "cover" : "uncover"); });
        ui.start();
        ui.popup_state_changed.connect_static([this](bool open) {
            if (!open) log.push_back("popups closed");
        });
        for (auto [scene, name] : {std::pair{Scene::GAME, "game"}, std::pair{Scene::MENU, "menu"},
                                   std::pair{Scene::GALLERY, "gallery"}})
            scenes.scene_factories[scene] = [this, name = std::string(name)] {
                log.push_back("scene " + name);
                return std::make_unique<engine::Node>(name);
            };
    }
    // Removes the scenes while the other members still exist; left to the tree, they would go
    // after the scene changer and the hover state.
    ~SceneChanges() override {
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }
};

}  // namespace

TEST_F(SceneChanges, ACoveredChangeRunsItsStepsOnceAndWaitsWhileAPopupPausesTheTree) {
    ui.toggle_settings();  // a popup pauses the tree; the covered wait runs on
    scenes.go_to_game();
    EXPECT_TRUE(scenes.transitioning);
    EXPECT_TRUE(hover.IS_HOVER_SUPPRESSED);
    EXPECT_TRUE(ui.is_suppressed());
    tree.advance(0.1);
    scenes.go_to_game();  // dropped: one is running
    scenes.go_to_main_menu();
    tree.advance(0.15);
    EXPECT_FALSE(scenes.current_scene_node);  // still covered, 0.25 s in
    tree.advance(0.1);
    tree.step_frames(2);
    EXPECT_FALSE(scenes.transitioning);
    EXPECT_FALSE(hover.IS_HOVER_SUPPRESSED);
    EXPECT_FALSE(ui.is_popup_open());
    // One scene entry proves that both requests made during the change were dropped, not queued.
    EXPECT_THAT(log, ElementsAre("cover", "popups closed", "scene game", "uncover"));
    EXPECT_EQ(scenes.current_scene, Scene::GAME);
    ASSERT_TRUE(scenes.current_scene_node);
    EXPECT_EQ(scenes.current_scene_node->name(), "game");
    EXPECT_FALSE(scenes.do_sync_save);

    scenes.go_to_main_menu();  // leaving the game asks for a cloud sync
    // The flag is set as soon as the change is requested, before the new scene exists.
    EXPECT_TRUE(scenes.do_sync_save);
    tree.advance(0.5);
    EXPECT_EQ(scenes.current_scene, Scene::MENU);
    EXPECT_EQ(scenes.current_scene_node->name(), "menu");
}

TEST_F(SceneChanges, AnInstantChangeUncoversAtOnceAndTheMainMenuFromTheGalleryAsksNoSync) {
    ui.toggle_settings();
    scenes._transition_instant(Scene::GALLERY);
    EXPECT_FALSE(scenes.transitioning);
    EXPECT_FALSE(hover.IS_HOVER_SUPPRESSED);
    // No cover comes first here, and the steps are finished when the call returns, without
    // advancing the tree.
    EXPECT_THAT(log, ElementsAre("uncover", "popups closed", "scene gallery"));
    scenes.go_to_main_menu();
    EXPECT_FALSE(scenes.do_sync_save);
    tree.advance(0.5);
    EXPECT_EQ(scenes.current_scene, Scene::MENU);
}
