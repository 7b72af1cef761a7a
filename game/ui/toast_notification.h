#pragma once
// The queue of achievement toasts: pushed ids show one at a time, in the order they came, at
// the top of the screen, each with the "achievement_popup" sound. It belongs to the registry,
// so the queue outlives scene changes.

#include <deque>
#include <string>

#include "engine/render/canvas_layer.h"
#include "engine/ui/control.h"

namespace game {

class ToastNotification : public engine::Node {
public:
    static constexpr int LAYER = 900;
    static constexpr float TOP = 30.0f;

    ToastNotification();

    void push(const std::string& ach_id);
    void ready() override;

    engine::CanvasLayer* canvas = nullptr;
    engine::Control* container = nullptr;
    std::deque<std::string> queue;
    bool busy = false;

private:
    void show_next();
    void _place(engine::Vec2 zoom);
};

}  // namespace game
