// The game's popups and controls per frame: opening and closing 100 popups at once, and a
// screen of 600 controls (100 cards, each a panel and a column holding a label, a button, a
// toggle and a slider) taking the pointer, the layout and the frame update.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/input_router.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"
#include "game/effects/effect_manager.h"
#include "game/services/audio_manager.h"
#include "game/services/colors.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/ui/custom_button.h"
#include "game/ui/custom_slider.h"
#include "game/ui/custom_toggle.h"
#include "game/ui/stand_in_popup.h"
#include "game/ui/tutorial_manager.h"
#include "game/ui/ui_manager.h"

namespace {

using namespace game;

// Holds the services, scene tree and input router that popups and controls run on, with no window
// opened. Both benchmarks build one, add their nodes under its root, run one untimed frame and
// then time the following ones. Input goes in through the router, and the tree's step carries out
// the frame.
struct Interface {
    Global global;
    Colors colors;
    SaveManager saves;
    AudioManager audio;
    EffectManager effects;
    TutorialManager tutorials;
    InputManager input_manager{InputMode::MOUSE_KEYBOARD};
    UIManager ui;
    engine::SceneTree tree;
    // Declared after the tree because it is built on it, so it is also destroyed before the tree.
    engine::InputRouter route{tree, {1280, 720}};

    Interface() { input_manager.set_route(&route); }
    // Runs before any member is destroyed, so the nodes leave while the router and all the
    // services still exist.
    ~Interface() {
        while (tree.root().child_count() > 0) tree.root().remove_child(*tree.root().child(0));
    }
    void frame() {
        route.begin_frame();
        tree.step(1.0 / 60.0);
    }
};

void BM_OpenAndClose100Popups(benchmark::State& state) {
    Interface screen;
    std::vector<StandInPopup*> popups;
    for (int i = 0; i < 100; ++i)
        popups.push_back(&screen.tree.root().add_child<StandInPopup>(
            "Popup", StandInLook{"UI_INFO", {{"ok", "UI_OKAY"}}, "close"}));
    // Takes the first step with the new popups out of the measured time.
    screen.frame();
    for (auto _ : state) {
        // One iteration is two frames: all popups open, a step, all close, a step.
        for (StandInPopup* p : popups) p->open_menu();
        screen.frame();
        for (StandInPopup* p : popups) p->close_menu();
        screen.frame();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_OpenAndClose100Popups)->Unit(benchmark::kMicrosecond);

void BM_ControlScreenFrame(benchmark::State& state) {
    Interface screen;
    auto& grid = screen.tree.root().add_child<engine::GridContainer>(10);
    grid.set_anchors_and_offsets_preset(engine::LayoutPreset::FULL_RECT);
    for (int i = 0; i < 100; ++i) {
        auto& card = grid.add_child<engine::PanelContainer>();
        auto& box = card.add_child<engine::VBoxContainer>();
        box.add_child<engine::Label>("Card");
        box.add_child<CustomButton>("UI_PLAY");
        box.add_child<CustomToggle>("UI_MUSIC");
        box.add_child<CustomSlider>();
    }
    screen.frame();
    float x = 0.0f;
    for (auto _ : state) {
        auto motion = std::make_unique<engine::MouseMotionEvent>();
        motion->position = {x, 360.0f};
        // Sweeps right in steps of 7: 0, 7, up to 1274, which exceeds 1270 and wraps to 0, so the
        // pointer stays inside the 1280 width.
        x = x > 1270.0f ? 0.0f : x + 7.0f;
        // frame() is written out here because the event has to go in between begin_frame and the
        // step.
        screen.route.begin_frame();
        screen.route.push(std::move(motion));
        screen.tree.step(1.0 / 60.0);
    }
    // 100 cards of 6 controls, the grid itself left out; a fixed number to change together with
    // the loop above.
    state.counters["controls"] = 600;
}
BENCHMARK(BM_ControlScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
