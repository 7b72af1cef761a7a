// The interface's per-event and per-resize costs on a screen of 600 controls: a grid of 100
// cards, each a panel holding a box of a picture, two labels and a button. Hit testing walks
// every control in draw order, so it is measured per pointer event; a resize re-arranges
// every container.

#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.h"
#include "engine/input/mouse_motion_event.h"
#include "engine/ui/base_button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/gui.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/v_box_container.h"

namespace {

using namespace engine;

struct Screen {
    SceneTree tree;
    Gui gui{tree, nullptr, {1280, 720}};
    GridContainer* grid = nullptr;

    Screen() {
        grid = &tree.root().add_child<GridContainer>(10);
        grid->set_anchors_and_offsets_preset(LayoutPreset::FULL_RECT);
        for (int i = 0; i < 100; ++i) {
            auto& card = grid->add_child<PanelContainer>();
            card.set_h_size_flags(SizeFlags::EXPAND_FILL);
            card.set_v_size_flags(SizeFlags::EXPAND_FILL);
            auto& box = card.add_child<VBoxContainer>();
            box.add_child<ColorRect>().set_custom_minimum_size({40, 20});
            box.add_child<Label>("Card");
            box.add_child<Label>("x2");
            box.add_child<BaseButton>().set_custom_minimum_size({40, 10});
        }
        tree.step(1.0 / 60.0);
    }
};

void BM_PointerMotion(benchmark::State& state) {
    Screen screen;
    float x = 0;
    for (auto _ : state) {
        MouseMotionEvent e;  // fresh each time: a handled event goes no further
        e.position = {x, 360};
        x = x > 1270 ? 0 : x + 7;
        screen.tree.dispatch_input(e);
    }
}
BENCHMARK(BM_PointerMotion)->Unit(benchmark::kMicrosecond);

void BM_ResizeAndArrange(benchmark::State& state) {
    Screen screen;
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        screen.gui.set_viewport_size(wide ? Vec2{1920, 1080} : Vec2{1280, 720});
        screen.tree.step(1.0 / 60.0);  // the deferred step arranges the containers
    }
}
BENCHMARK(BM_ResizeAndArrange)->Unit(benchmark::kMicrosecond);

}  // namespace
