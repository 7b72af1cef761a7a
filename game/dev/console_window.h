#pragma once
// The developer console on screen: a panel over the top of every scene, popups included, with
// the latest lines (information white, warnings yellow, errors red, the typed lines grey), the
// line being typed and the candidates that would finish its last word. The "debug" action (F1 or
// the key left of 1) opens and closes it while the console is enabled; while it is open it takes
// every key, so nothing typed reaches the game, and the pointer still reaches the table below
// (the commands that make balls put them at the pointer).
//
// Enter runs the line, Tab finishes the last word (the only candidate, or what all candidates
// share), Up and Down walk the lines run before, Page Up and Page Down scroll the lines, Escape
// closes. Ctrl+P is left to the store screenshots.

#include "engine/core/node.h"
#include "engine/render/canvas_layer.h"
#include "engine/services/developer_console.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"

#include <string>
#include <vector>

namespace game {

class ConsoleWindow : public engine::Node {
public:
    /// Above the popups, the toasts and the cover of scene changes.
    static constexpr int LAYER = 1100;
    static constexpr int SHOWN_LINES = 14;
    static constexpr int FONT_SIZE = 17;
    static constexpr float LINE_HEIGHT = 22.0f;
    static constexpr float PAD = 10.0f;

    explicit ConsoleWindow(engine::DeveloperConsole& console);

    const std::string& typed() const { return typed_; }
    /// The candidates shown under the typed line.
    const std::vector<std::string>& candidates() const { return candidates_; }
    /// What each line label shows now, top first (for tests and the eye).
    std::vector<std::string> shown_lines() const;
    bool is_shown() const { return layer_->is_visible(); }

    void input(engine::InputEvent& event) override;
    void process(double delta) override;

private:
    void _build();
    void _open_changed(bool open);
    bool _key(int keycode, uint16_t modifiers);
    void _submit();
    void _complete();
    void _walk_history(int step);
    void _set_typed(std::string text);
    void _refresh_lines();
    void _refresh_input();
    void _layout();

    engine::DeveloperConsole& console_;
    engine::CanvasLayer* layer_ = nullptr;
    engine::ColorRect* panel_ = nullptr;
    std::vector<engine::Label*> line_labels_;
    engine::Label* input_label_ = nullptr;
    engine::Label* candidates_label_ = nullptr;

    std::string typed_;
    std::vector<std::string> candidates_;
    std::vector<std::string> history_;
    size_t history_index_ = 0;
    /// Lines scrolled back from the newest.
    size_t scroll_ = 0;
    /// The text the toggle key types arrives after its key: dropped once, in the same frame.
    bool drop_toggle_text_ = false;
    engine::Vec2 laid_out_for_;
};

}  // namespace game
