/*
 * Shows achievement toasts one after another. A push starts the chain only while it is idle; from
 * then on each toast's `closed` signal calls for the next one, until an empty queue clears `busy`.
 * Placement is separate: it runs once at ready and again on each zoom change.
 */
#include "game/ui/toast_notification.h"

#include "engine/ui/gui.h"
#include "game/services/audio_manager.h"
#include "game/services/global.h"
#include "game/table/camera.h"
#include "game/ui/achievement_toast_item.h"

namespace game {

ToastNotification::ToastNotification() : engine::Node("ToastNotification") {
    set_process_mode(engine::ProcessMode::ALWAYS);
    canvas = &add_child<engine::CanvasLayer>("ToastLayer");
    canvas->set_layer(LAYER);
    container = &canvas->add_child<engine::Control>("Container");
    container->set_mouse_filter(engine::MouseFilter::IGNORE);
}

void ToastNotification::ready() {
    Global::get().zoom_changed.connect(this, [this](engine::Vec2 zoom) { _place(zoom); });
    _place({1.0f, 1.0f});
}

void ToastNotification::_place(engine::Vec2 zoom) {
    const Camera* camera = Global::get().camera().get();
    const float inset = camera ? camera->safe_insets.top : 0.0f;
    container->set_position({0.0f, inset + TOP});
    engine::Gui* gui = engine::Gui::of(tree());
    const float width = gui ? gui->get_viewport_size().x : 1280.0f;
    // Half the width puts x 0 at the middle of the screen, such as 640 for the 1280 taken when
    // there is no gui.
    canvas->set_offset({width * 0.5f, 0.0f});
    canvas->set_scale(zoom);
}

void ToastNotification::push(const std::string& ach_id) {
    queue.push_back(ach_id);
    if (!busy) show_next();
}

void ToastNotification::show_next() {
    if (queue.empty()) {
        busy = false;
        return;
    }
    busy = true;
    // Taken out before `pop_front`, which destroys the front element.
    std::string id = std::move(queue.front());
    queue.pop_front();
    auto& toast = container->add_child<AchievementToastItem>();
    AudioManager::get().play("achievement_popup");
    toast.setup(id);
    toast.closed.connect_once(this, [this] { show_next(); });
}

}  // namespace game
