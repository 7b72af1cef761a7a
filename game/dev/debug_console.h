#pragma once
// The older in-game command line, of the game's own: a one-line field behind a "/" prompt, the
// replies above it with the newest on top, the lines typed before recalled with "ui_up" and
// "ui_down". The "debug" action opens and closes it. Nothing in the game places it: a scene that
// wants it adds it and hands it its game.

#include "engine/core/node.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "game/dev/debug_commands.h"

#include <string>
#include <vector>

namespace game {

class DebugConsole : public engine::Node {
public:
    static constexpr int LAYER = 1090;

    DebugConsole();

    void open();
    void close();
    /// The field's text changed to `text` (typing does this): a line feed in it submits the line.
    void set_field_text(std::string text);
    const std::string& field_text() const { return field_text_; }
    /// Every reply, newest first, separated by line feeds.
    const std::string& history_text() const { return history_text_; }

    void input(engine::InputEvent& event) override;
    void ready() override;

    bool is_open = false;
    int history_idx = 0;
    std::vector<std::string> command_history;
    DebugCommands commands;

private:
    void _walk(int step);
    void _refresh();

    std::string field_text_;
    std::string history_text_;
    engine::CanvasLayer* layer_ = nullptr;
    engine::Label* code_edit_ = nullptr;
    engine::Label* history_label_ = nullptr;
};

}  // namespace game
