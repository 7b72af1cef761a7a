/*
 * Edits the sticker layout through two child nodes: one holds the stickers lying on the table, the
 * other the one picked up, and a sticker is moved between them as it is selected and put down. A
 * left press that reaches unhandled_input picks a sticker and starts a drag; input then moves it
 * and, on release, calls drop, which puts it back or removes it. A drop only raises a flag, and
 * the next process call writes the layout to the profile. The child order of the placed holder is
 * both the stacking order and the order saved.
 */
#include "game/progression/sticker_manager.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/mouse_motion_event.h"
#include "game/progression/customization_sticker.h"
#include "game/services/ball_database.h"
#include "game/services/global.h"
#include "game/services/input_manager.h"
#include "game/services/save_manager.h"
#include "game/table/camera.h"
#include "game/table/sticker_layer.h"
#include "game/table/table_layout.h"

namespace game {

using engine::Vec2;

StickerManager::StickerManager() : engine::Node2D("StickerManager"), bounds(StickerLayout::BOUNDS) {
    set_z_index(StickerLayer::Z_STICKERS);
    placed_holder = &add_child<engine::Node2D>("Placed");
    held_holder = &add_child<engine::Node2D>("Held");
    for (Vec2 pocket : TableLayout::pocket_positions())
        colliders.push_back({pocket, POCKET_COLLIDER_RADIUS});
}

void StickerManager::enter_tree() {
    engine::Node2D::enter_tree();
    Global::get().set_sticker_manager(this);
}

void StickerManager::exit_tree() {
    Global& global = Global::get();
    // Cleared only while it still points here, so a manager that leaves after another has entered
    // does not wipe out the newer one.
    if (global.sticker_manager().get() == this) global.set_sticker_manager(nullptr);
    engine::Node2D::exit_tree();
}

void StickerManager::ready() {
    spawn_saved();
}

std::vector<CustomizationSticker*> StickerManager::placed() const {
    std::vector<CustomizationSticker*> out;
    for (size_t i = 0; i < placed_holder->child_count(); ++i) {
        auto* sticker = static_cast<CustomizationSticker*>(placed_holder->child(i));
        // A removed sticker can still be a child while it shrinks away; without this test it would
        // be counted and saved.
        if (!sticker->removed) out.push_back(sticker);
    }
    return out;
}

int StickerManager::get_sticker_count() const {
    return static_cast<int>(placed().size());
}

bool StickerManager::spawn_sticker(const std::string& id) {
    if (get_sticker_count() >= MAX_STICKERS) return false;
    const float angle = engine::Random::shared().randf_range(0.0f, engine::TAU);
    SaveData::PlacedSticker entry{id, SPAWN_POS.x, SPAWN_POS.y, 0.0};
    // The offset has a random direction but a fixed length: angle 0 gives (50, -300). Stickers
    // added one after another thus seldom cover each other exactly.
    entry.x += std::cos(angle) * SPAWN_RANDOMNESS;
    entry.y += std::sin(angle) * SPAWN_RANDOMNESS;
    // Read as a saved layout of one entry, so a new sticker is made the same way as a loaded one.
    std::vector<StickerLayout::Entry> made = StickerLayout::read({entry});
    if (made.empty()) return false;
    auto& sticker = placed_holder->add_child<CustomizationSticker>();
    sticker.setup(made.front());
    sticker.flash();
    save_stickers();
    return true;
}

void StickerManager::spawn_saved() {
    // Let go before the holders are emptied, since the held sticker goes with the others.
    selected.reset();
    dragging = false;
    for (engine::Node2D* holder : {placed_holder, held_holder})
        while (holder->child_count() > 0) holder->remove_child(*holder->child(0));
    for (const StickerLayout::Entry& entry :
         StickerLayout::read(SaveManager::get().save.placed_stickers))
        placed_holder->add_child<CustomizationSticker>().setup(entry);
}

void StickerManager::save_stickers() {
    // Cleared here and not in process, so a save made by spawn_sticker also settles a drop still
    // waiting to be written.
    save_pending_ = false;
    auto& layout = SaveManager::get().save.placed_stickers;
    layout.clear();
    for (const CustomizationSticker* sticker : placed()) layout.push_back(sticker->to_record());
    SaveManager::get().save_data();
}

Vec2 StickerManager::to_holder(Vec2 screen) const {
    const Camera* camera = Global::get().camera().get();
    // Without a camera the screen point is taken as a world point.
    const Vec2 world = camera ? camera->screen_to_world(screen) : screen;
    return get_global_transform().affine_inverse().xform(world);
}

CustomizationSticker* StickerManager::pick(Vec2 point) const {
    CustomizationSticker* best = nullptr;
    // Distances are compared squared, so this start value also rules out a sticker whose centre is
    // about 100 units or more from the point.
    float best_distance = 9999.0f;
    const std::vector<CustomizationSticker*> stickers = placed();
    for (auto it = stickers.rbegin(); it != stickers.rend(); ++it) {
        if (!(*it)->contains_point(point)) continue;
        const float distance = ((*it)->get_position() - point).length_squared();
        // Strictly less, while walking from the top down: of two stickers equally near, the upper
        // one wins.
        if (distance < best_distance) {
            best_distance = distance;
            best = *it;
        }
    }
    return best;
}

void StickerManager::select(CustomizationSticker* sticker) {
    CustomizationSticker* held = selected.get();
    if (sticker == held) return;
    if (held && !held->removed) {
        // Added back as the last child, so a sticker that was held ends up on top of the others
        // and last in the saved layout.
        placed_holder->add_child(held_holder->remove_child(*held));
        held->set_selected(false);
    }
    selected.reset();
    if (!sticker) return;
    selected = sticker;
    // Needs a sticker that lies in the placed holder; pick searches only there.
    held_holder->add_child(placed_holder->remove_child(*sticker));
    sticker->set_selected(true);
}

void StickerManager::start_drag(CustomizationSticker& sticker, Vec2 point) {
    select(&sticker);
    dragging = true;
    // Keeps the grabbed spot under the pointer: a sticker at (100, 50) grabbed at (90, 45) has
    // offset (10, 5), so a pointer at (200, 45) puts it at (210, 50).
    drag_offset = sticker.get_position() - point;
}

// Tests the centre alone. The left and top edges count as inside, the right and bottom ones do
// not, and a centre exactly on a collider's radius counts as in the pocket.
bool StickerManager::in_place(const CustomizationSticker& sticker) const {
    const Vec2 at = sticker.get_position();
    const bool inside = at.x >= bounds.position.x && at.y >= bounds.position.y &&
                        at.x < bounds.end().x && at.y < bounds.end().y;
    if (!inside) return false;
    for (const Collider& collider : colliders)
        if (collider.has_point(at)) return false;
    return true;
}

void StickerManager::drop() {
    CustomizationSticker* held = selected.get();
    if (!held) return;
    if (in_place(*held)) {
        select(nullptr);
    } else {
        // The selection ends before the removal, and the sticker stays in the held holder, so a
        // later select does not put it back among the placed ones.
        selected.reset();
        held->remove();
    }
    save_pending_ = true;
}

void StickerManager::set_editing_enabled(bool enabled) {
    if (editing_enabled == enabled) return;
    editing_enabled = enabled;
    if (!enabled) {
        // Put down where it is, untested and unsaved.
        dragging = false;
        select(nullptr);
        return;
    }
    engine::Input* input = InputManager::get().input();
    // With the button already down when editing starts, no new press will come, so the drag begins
    // from here.
    if (input && input->is_action_pressed("click")) {
        const Vec2 point = to_holder(input->mouse_position());
        if (CustomizationSticker* sticker = pick(point)) start_drag(*sticker, point);
    }
}

void StickerManager::input(engine::InputEvent& event) {
    // A drag under way goes on wherever the pointer passes, over the screen's buttons too.
    if (!editing_enabled || !dragging) return;
    if (auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event)) {
        if (button->button != engine::MouseButton::LEFT || button->pressed) return;
        dragging = false;
        drop();
        event.set_handled();
    } else if (auto* motion = dynamic_cast<engine::MouseMotionEvent*>(&event)) {
        CustomizationSticker* held = selected.get();
        if (!held) return;
        held->set_position(to_holder(motion->position) + drag_offset);
        // The same test that drop makes, so the sticker's state during the drag already tells what
        // letting go would do.
        held->set_deleted(!in_place(*held));
        event.set_handled();
    }
}

void StickerManager::unhandled_input(engine::InputEvent& event) {
    auto* button = dynamic_cast<engine::MouseButtonEvent*>(&event);
    if (!editing_enabled || !button || button->button != engine::MouseButton::LEFT ||
        !button->pressed)
        return;
    const Vec2 point = to_holder(button->position);
    CustomizationSticker* sticker = pick(point);
    if (!sticker) {
        // A press on empty cloth deselects but stays unhandled, so other nodes can still act on
        // it.
        select(nullptr);
        return;
    }
    start_drag(*sticker, point);
    event.set_handled();
}

void StickerManager::process(double delta) {
    // Comes before the early return, because after a drop nothing is held any more and the save
    // would otherwise never run.
    if (save_pending_) save_stickers();
    CustomizationSticker* held = selected.get();
    engine::Input* input = InputManager::get().input();
    if (!held || !editing_enabled || !input) return;
    const Vec2 move = input->get_vector("ui_left", "ui_right", "ui_up", "ui_down");
    if (move != Vec2{}) held->set_position(held->get_position() + move * static_cast<float>(delta));
}

}  // namespace game
