/*
 * Rebuilds its grid from UIManager's cubes_to_show at each opening, then matches the hovered
 * object against the cells every frame to place the turning frame. The are_cubes_open flag follows
 * successful opens and closes, and InfoDisplay reads it to let its card appear over a popup.
 */
#include "game/shop/cubes_popup.h"

#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/shop/cube_cell.h"
#include "game/table/camera.h"
#include "game/table/passive_cube.h"
#include "game/ui/ui_manager.h"

#include <cmath>

namespace game {

namespace {

const engine::Color FRAME_COLOR = engine::Color::from_rgba8(0xff, 0xe0, 0x82);

}  // namespace

/// Drawn above the cells, round the one looked at.
class CubesPopup::SelectionFrame : public engine::Control {
public:
    SelectionFrame() : engine::Control("SelectionFrame") {
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    void draw_control(engine::Renderer& renderer) override {
        if (!target) return;
        const float half = CubeCell::SIZE * 0.5f;
        for (int corner = 0; corner < 4; ++corner) {
            // Corners lie a quarter turn apart, 52 from the centre.
            const float a = angle + corner * 1.5707964f;
            const engine::Vec2 dir{std::cos(a), std::sin(a)};
            const engine::Vec2 side{-dir.y, dir.x};
            const engine::Vec2 tip = centre + dir * half;
            // Two strokes run back from each tip to form an arrowhead. At angle 0 the first tip is
            // (52, 0) and its strokes end at (38, 14) and (38, -14), relative to the centre.
            renderer.draw_line(tip, tip + (side - dir) * 14.0f, FRAME_COLOR, 4.0f);
            renderer.draw_line(tip, tip + (-side - dir) * 14.0f, FRAME_COLOR, 4.0f);
        }
    }
    // Not owned; null means nothing is drawn.
    engine::Control* target = nullptr;
    // In main_panel's coordinates, since the frame is that panel's child.
    engine::Vec2 centre;
    float angle = 0.0f;
};

CubesPopup::CubesPopup() : CustomPopupMenu("CubesPopup") {
    set_title("UI_CUBES");
    auto& row = body->add_child<engine::BoxContainer>(false, "Row");
    row.set_alignment(engine::BoxContainer::Alignment::CENTER);
    row.set_mouse_filter(engine::MouseFilter::IGNORE);
    container = &row.add_child<engine::GridContainer>(COLUMNS, "Cells");
    container->set_separation(12.0f, 12.0f);
    container->set_mouse_filter(engine::MouseFilter::IGNORE);
    frame_ = &main_panel->add_child<SelectionFrame>();
}

bool CubesPopup::open_menu(double extra_delay) {
    // The list is rebuilt before the base call, so default_focus() can already name a new cell
    // during opening.
    for (CubeCell* cell : cells) cell->queue_free();
    cells.clear();
    for (const BallItemPtr& owned : UIManager::get().cubes_to_show) {
        // Entries without data get no cell, so there may be fewer cells than owned cubes.
        if (!owned || !owned->data) continue;
        // A fresh item: the cells show each cube as it comes, at level 1.
        auto shown = std::make_shared<BallItem>();
        shown->set_data(owned->data);
        cells.push_back(&container->add_child<CubeCell>(std::move(shown)));
    }
    if (!CustomPopupMenu::open_menu(extra_delay)) return false;
    UIManager::get().are_cubes_open = true;
    return true;
}

bool CubesPopup::close_menu(bool play_sound) {
    // A refused close leaves the flag set, in step with the popup still being open.
    if (!CustomPopupMenu::close_menu(play_sound)) return false;
    UIManager::get().are_cubes_open = false;
    return true;
}

engine::Control* CubesPopup::default_focus() const {
    return cells.empty() ? CustomPopupMenu::default_focus() : cells.front();
}

void CubesPopup::process(double delta) {
    const Camera* camera = Global::get().camera().get();
    // A zoom of 2 gives an offset of 500; without a camera it stays at 250.
    extra_anim_offset = SLIDE_IN_OFFSET * (camera ? camera->zoom.y : 1.0f);
    animate(delta);
    // Cleared every frame, so the frame vanishes as soon as no cell matches or the popup closes.
    frame_->target = nullptr;
    if (!is_open) return;
    engine::Node* hovered = Global::get().hover.hovered_item_object.get();
    for (CubeCell* cell : cells) {
        if (hovered != &cell->cube()) continue;
        frame_->target = cell;
        engine::Vec2 at = cell->get_size() * 0.5f;
        // Summing positions up to main_panel turns the cell's middle into panel coordinates: a
        // cell of 104 at (116, 0) in a grid at (20, 60) gives (188, 112), before the outer
        // containers add theirs.
        for (engine::Node* up = cell; up && up != main_panel; up = up->parent())
            if (auto* control = dynamic_cast<engine::Control*>(up)) at += control->get_position();
        frame_->centre = at;
    }
    // At 3 radians per second a full turn takes about 2.1 seconds.
    frame_->angle += FRAME_TURN_RATE * static_cast<float>(delta);
    frame_->set_size(main_panel->get_size());
}

}  // namespace game
