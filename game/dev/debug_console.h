#pragma once
// The older in-game command line, of the game's own: a one-line field behind a "/" prompt, the
// replies above it with the newest on top, the lines typed before recalled with "ui_up" and
// "ui_down". The "debug" action opens and closes it. Nothing in the game places it: a scene that
// wants it adds it and hands it its game.

#include "engine/core/node.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "game/dev/debug_commands.h"

#include <string>
#include <vector>

namespace game {

class DebugConsole : public engine::Node {
public:
    static constexpr int LAYER = 1090;
    /// The panel's height, and its size when no window tells one.
    static constexpr float WIDTH = 640.0f;
    static constexpr float HEIGHT = 360.0f;
    static constexpr float PAD = 10.0f;

    DebugConsole();

    void open();
    void close();
    /// The field's text changed to `text` (typing does this): a line feed in it submits the line.
    void set_field_text(std::string text);
    const std::string& field_text() const { return field_text_; }
    /// Every reply, newest first, separated by line feeds.
    const std::string& history_text() const { return history_text_; }
    const engine::RichTextLabel& history_label() const { return *history_label_; }

    void input(engine::InputEvent& event) override;
    void ready() override;
    void process(double delta) override;

    bool is_open = false;
    int history_idx = 0;
    std::vector<std::string> command_history;
    DebugCommands commands;

private:
    void _walk(int step);
    void _refresh();
    /// The panel spans the window's width, whatever its shape, so the replies wrap in it.
    void _layout();

    std::string field_text_;
    std::string history_text_;
    engine::CanvasLayer* layer_ = nullptr;
    engine::ColorRect* panel_ = nullptr;
    engine::Label* code_edit_ = nullptr;
    /// Replies carry the game's markup (the red of an error).
    engine::RichTextLabel* history_label_ = nullptr;
    engine::Vec2 laid_out_for_;
};

}  // namespace game
