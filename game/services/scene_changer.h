#pragma once
// Switches between the game's scenes. A covered change covers the screen, stops hovering, waits,
// closes every popup, swaps the scene and uncovers a frame later; only one runs at a time.

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace game {

class HoverState;

enum class Scene { GAME, MENU, CUSTOMIZATION, GALLERY };

class SceneChanger : public engine::TaskScope {
public:
    static constexpr double TRANSITION_TIME = 0.3;
    static constexpr double TRANSITION_HOVER_SUPPRESS_TIME = 0.5;

    explicit SceneChanger(HoverState& hover);

    /// Builds each scene; the app registers them at start.
    std::map<Scene, std::function<std::unique_ptr<engine::Node>()>> scene_factories;
    std::optional<Scene> current_scene;
    engine::Handle<engine::Node> current_scene_node;
    /// A covered change is running; another one asked for meanwhile is dropped.
    bool transitioning = false;
    /// Leaving the game or the customization for the main menu asks for a cloud sync.
    bool do_sync_save = false;

    /// The transition overlay covers the screen (true) or uncovers it (false).
    engine::Signal<bool> cover_changed;
    // Shared by every scene changer, so what shows over the scenes (the popup registry, a floor
    // above) hears whichever one a test or the game drives.
    /// A covered transition begins: the hover cards keep hidden for
    /// TRANSITION_HOVER_SUPPRESS_TIME.
    static inline engine::Signal<> transition_started;
    /// The scene is about to be replaced: nothing shown over it may stay.
    static inline engine::Signal<> switching_scene;

    void go_to_main_menu();
    void go_to_game() { _transition_to(Scene::GAME); }
    void go_to_gallery() { _transition_to(Scene::GALLERY); }
    void go_to_customization() { _transition_to(Scene::CUSTOMIZATION); }
    /// Switches at once, uncovered (the settings reset).
    void _transition_instant(Scene scene);

private:
    void _transition_to(Scene scene);
    engine::Task<> covered_transition(Scene scene);
    void switch_scene(Scene scene);

    HoverState& hover_;
};

}  // namespace game
