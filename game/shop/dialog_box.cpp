/*
 * Types a line into a rich text label by raising its visible ratio over time. show_text() sizes
 * the bubble and resets the clocks, process() advances them until the line is complete and then
 * emits finished once, and hide_text() stops the typing without emitting it.
 */
#include "game/shop/dialog_box.h"

#include "engine/render/renderer.h"
#include "engine/ui/rich_text_label.h"
#include "game/services/audio_manager.h"

#include <algorithm>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float PAD = 16.0f;

}  // namespace

DialogBox::DialogBox() : engine::Node2D("DialogBox") {
    label_ = &add_child<engine::RichTextLabel>("", "Line");
    // The origin is the tail's root, so the text area lies above it: from (-149, -102), sized 298
    // by 86.
    label_->set_rect({Vec2{-SIZE.x * 0.5f + PAD, -SIZE.y + PAD}, SIZE - Vec2{2 * PAD, 2 * PAD}});
    label_->set_autowrap(true);
    label_->set_font_size(21);
    label_->set_default_color(Color::from_rgba8(0x2b, 0x22, 0x2a));
    label_->set_mouse_filter(engine::MouseFilter::IGNORE);
    hide();
}

void DialogBox::show_text(const std::string& line, bool force_redo) {
    show();
    if (line == text && !force_redo) return;
    text = line;
    label_->set_text(line);
    label_->set_visible_ratio(0.0f);
    // Content 120 high makes a bubble of 152. Its top moves up to -152 while its bottom stays at
    // 0.
    height_ = std::max(SIZE.y, label_->get_content_height() + 2 * PAD);
    label_->set_rect(
        {Vec2{-SIZE.x * 0.5f + PAD, -height_ + PAD}, Vec2{SIZE.x - 2 * PAD, height_ - 2 * PAD}});
    // The length comes from the string's byte count: 40 bytes take 0.6 seconds.
    typing_length = static_cast<double>(line.size()) * TYPE_TIME_PER_CHAR;
    typing_time = 0.0;
    chatter_clock = 0.0;
    speaking = true;
    AudioManager::get().play("speech_popup");
}

void DialogBox::hide_text() {
    hide();
    speaking = false;
}

void DialogBox::process(double delta) {
    if (!speaking) return;
    typing_time += delta;
    chatter_clock += delta;
    if (chatter_clock >= CHATTER_STEP) {
        // Subtracting the step instead of zeroing the clock carries the remainder over, which
        // keeps the average rhythm steady.
        chatter_clock -= CHATTER_STEP;
        AudioManager::get().play("speech");
    }
    // An empty line has length 0; it counts as complete at once and avoids the division.
    double ratio = typing_length > 0.0 ? std::min(1.0, typing_time / typing_length) : 1.0;
    label_->set_visible_ratio(static_cast<float>(ratio));
    if (ratio >= 1.0) {
        // Cleared before the signal, so a handler that starts another line does not have its
        // speaking flag overwritten.
        speaking = false;
        finished.emit();
    }
}

void DialogBox::draw(engine::Renderer& r) {
    engine::Rect2 bubble{{-SIZE.x * 0.5f, -height_}, {SIZE.x, height_}};
    r.draw_rounded_rect({bubble.position + Vec2{0, 6}, bubble.size}, 22.0f, Color(0, 0, 0, 0.25f));
    Color paper = Color::from_rgba8(0xfb, 0xf4, 0xe6);
    r.draw_rounded_rect(bubble, 22.0f, paper);
    Vec2 tail[3] = {{-18.0f, 0.0f}, {18.0f, 0.0f}, {-4.0f, TAIL}};
    r.draw_polygon(tail, paper);
    r.draw_rounded_rect_outline(bubble, 22.0f, Color::from_rgba8(0xd9, 0xb8, 0x8f), 3.0f);
}

}  // namespace game
