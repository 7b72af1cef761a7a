/*
 * Each go_to call ends in _transition_to, which drops the request while a transition runs and
 * otherwise starts the covered_transition coroutine; _transition_instant skips both the flag and
 * the wait. Both routes emit switching_scene before switch_scene, so listeners can act while the
 * old scene is still the current one.
 */
#include "game/services/scene_changer.h"

#include "game/services/hover_state.h"

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/core/wait.h"

namespace game {

SceneChanger::SceneChanger(HoverState& hover) : hover_(hover) {}

void SceneChanger::go_to_main_menu() {
    if (current_scene == Scene::GAME || current_scene == Scene::CUSTOMIZATION) do_sync_save = true;
    _transition_to(Scene::MENU);
}

void SceneChanger::_transition_to(Scene scene) {
    if (transitioning) return;
    (void)covered_transition(scene);
}

engine::Task<> SceneChanger::covered_transition(Scene scene) {
    transitioning = true;
    cover_changed.emit(true);
    transition_started.emit();
    hover_.IS_HOVER_SUPPRESSED = true;
    co_await engine::wait_unpaused(TRANSITION_TIME);
    switching_scene.emit();
    // switch_scene reports a failure by logging and returning, so the steps below still lift the
    // cover and clear the transitioning flag.
    switch_scene(scene);
    co_await engine::next_frame();
    hover_.IS_HOVER_SUPPRESSED = false;
    cover_changed.emit(false);
    transitioning = false;
}

void SceneChanger::_transition_instant(Scene scene) {
    cover_changed.emit(false);
    switching_scene.emit();
    switch_scene(scene);
}

void SceneChanger::switch_scene(Scene scene) {
    auto factory = scene_factories.find(scene);
    auto* tree = engine::SceneTree::current();
    // The checks come before the old scene is touched: with no factory or no tree, the present
    // scene stays.
    if (factory == scene_factories.end() || !factory->second || !tree) {
        engine::Log::error("No scene of kind %d to switch to", static_cast<int>(scene));
        return;
    }
    // The old scene may be running the very call that asked for the switch: it goes at the end
    // of the frame.
    if (auto* old = current_scene_node.get()) old->queue_free();
    current_scene = scene;
    current_scene_node = &tree->root().add_child(factory->second());
}

}  // namespace game
