/*
 * Shows a DeveloperConsole's lines and edits the command typed into it. The console's signals
 * drive the display: a new line refreshes the labels, and a change of its open state shows or
 * hides the layer. Input events go the other way, through input to _key or _set_typed, and a
 * finished line goes to the console through _submit. The typed text changes only in _set_typed,
 * which keeps the candidates and both lower labels in step with it.
 */
#include "game/dev/console_window.h"

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/input/key_event.h"
#include "engine/input/text_input.h"
#include "engine/input/text_input_event.h"
#include "engine/text/utf8.h"
#include "engine/ui/gui.h"

#include <algorithm>

namespace game {

namespace {

using engine::Color;
using engine::ConsoleLevel;

Color color_of(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::INFO:
            return Color::from_rgba8(236, 238, 242);
        case ConsoleLevel::WARNING:
            return Color::from_rgba8(246, 204, 84);
        case ConsoleLevel::ERROR:
            return Color::from_rgba8(240, 96, 88);
        case ConsoleLevel::PLAIN:
            break;
    }
    return Color::from_rgba8(150, 156, 170);
}

/// What every candidate begins with, ignoring case as the completion matches.
std::string shared_prefix(const std::vector<std::string>& words) {
    // The list must not be empty. The letters' case comes from the first word: "Score" and "score"
    // share "Score".
    std::string prefix = words.front();
    for (const std::string& word : words) {
        size_t n = 0;
        while (n < prefix.size() && n < word.size() &&
               engine::ascii_lower(prefix.substr(n, 1)) == engine::ascii_lower(word.substr(n, 1)))
            ++n;
        prefix.resize(n);
    }
    return prefix;
}

/// The line with its last word (the one being typed, none after a space) replaced.
std::string with_last_word(const std::string& line, const std::string& word) {
    // "give ba" with "ball" becomes "give ball", and so does "give " with its trailing space; a
    // line without white space is replaced whole.
    const size_t space = line.find_last_of(" \t");
    return (space == std::string::npos ? std::string() : line.substr(0, space + 1)) + word;
}

}  // namespace

ConsoleWindow::ConsoleWindow(engine::DeveloperConsole& console)
    : engine::Node("ConsoleWindow"), console_(console) {
    set_process_mode(engine::ProcessMode::ALWAYS);
    // The nodes must exist before the signals are connected and before the call to _open_changed
    // below, since all of these use them.
    _build();
    console_.line_added.connect(this, [this](const engine::ConsoleLine&) {
        // A new line brings the view back to the newest, even while the user is scrolled up.
        scroll_ = 0;
        _refresh_lines();
    });
    console_.open_changed.connect(this, [this](bool open) { _open_changed(open); });
    // Takes over the present state, as the console may already be open when the window is made.
    _open_changed(console_.is_open());
}

void ConsoleWindow::_build() {
    layer_ = &add_child<engine::CanvasLayer>("ConsoleLayer");
    layer_->set_layer(LAYER);
    panel_ = &layer_->add_child<engine::ColorRect>(Color(0.05f, 0.06f, 0.09f, 0.92f), "Panel");
    // The panel takes the clicks that land on it; the table below it still hears the rest.
    panel_->set_mouse_filter(engine::MouseFilter::STOP);
    for (int i = 0; i < SHOWN_LINES; ++i) {
        auto& label = panel_->add_child<engine::Label>("", "Line");
        label.set_font_size(FONT_SIZE);
        label.set_clip_text(true);
        label.set_mouse_filter(engine::MouseFilter::IGNORE);
        // Kept in order from top to bottom: _layout and _refresh_lines both take the index as the
        // row.
        line_labels_.push_back(&label);
    }
    input_label_ = &panel_->add_child<engine::Label>("", "Typed");
    input_label_->set_font_size(FONT_SIZE + 2);
    input_label_->set_clip_text(true);
    input_label_->set_font_color(Color::from_rgba8(140, 230, 160));
    candidates_label_ = &panel_->add_child<engine::Label>("", "Candidates");
    candidates_label_->set_font_size(FONT_SIZE - 2);
    candidates_label_->set_clip_text(true);
    candidates_label_->set_font_color(Color::from_rgba8(120, 170, 230));
    _refresh_lines();
    _refresh_input();
}

void ConsoleWindow::_layout() {
    engine::Gui* gui = engine::Gui::of(tree());
    const engine::Vec2 view = gui ? gui->get_viewport_size() : engine::Vec2{1280, 720};
    // Runs each frame while the console is shown, so it stops here unless the view's size has
    // changed.
    if (view == laid_out_for_) return;
    laid_out_for_ = view;
    const float width = view.x;
    const float lines_height = SHOWN_LINES * LINE_HEIGHT;
    // 10 + 14 * 22 + 8 + 22 + 4 + 22 + 10 = 384, cut to the view's height when that is smaller.
    // The typed line then starts at 326 and the candidates at 352, which must agree with the
    // offsets used below.
    const float height = PAD + lines_height + 8.0f + LINE_HEIGHT + 4.0f + LINE_HEIGHT + PAD;
    panel_->set_rect({0.0f, 0.0f, width, std::min(height, view.y)});
    for (size_t i = 0; i < line_labels_.size(); ++i)
        line_labels_[i]->set_rect(
            {PAD, PAD + static_cast<float>(i) * LINE_HEIGHT, width - 2 * PAD, LINE_HEIGHT});
    input_label_->set_rect({PAD, PAD + lines_height + 8.0f, width - 2 * PAD, LINE_HEIGHT + 2});
    candidates_label_->set_rect(
        {PAD, PAD + lines_height + 12.0f + LINE_HEIGHT, width - 2 * PAD, LINE_HEIGHT});
}

void ConsoleWindow::process(double /*delta*/) {
    // A toggle key that types no text, such as F1, would otherwise leave the flag set and swallow
    // the first character typed later.
    drop_toggle_text_ = false;
    // The console hears keys before anything else: the input phase asks the last nodes first,
    // and each new scene is added after it.
    engine::Node* root = tree() ? &tree()->root() : nullptr;
    // Moves only when another node has become the last child, and only when this window sits
    // directly under the root.
    if (root && parent() == root && root->child(root->child_count() - 1) != this)
        root->move_child(*this, root->child_count() - 1);
    if (is_shown()) _layout();
}

void ConsoleWindow::_open_changed(bool open) {
    layer_->set_visible(open);
    if (open) {
        _layout();
        _refresh_lines();
        // Typed characters arrive as text input events, apart from the keys, so text input runs
        // just while the console is open.
        engine::TextInput::start();
    } else {
        engine::TextInput::stop();
    }
}

void ConsoleWindow::input(engine::InputEvent& event) {
    if (event.is_handled()) return;
    engine::Gui* gui = engine::Gui::of(tree());
    engine::Input* in = gui ? gui->get_input() : nullptr;
    auto* key = dynamic_cast<engine::KeyEvent*>(&event);
    // Tested before the open check, because the same key opens and closes. Echoes are ignored, or
    // holding the key would flip the console again and again.
    if (key && key->pressed && !key->echo && in && in->is_event_action_pressed(event, "debug")) {
        if (console_.is_open())
            console_.close();
        else if (console_.open())
            drop_toggle_text_ = true;
        else
            return;  // disabled: the key is left to the game
        event.set_handled();
        return;
    }
    if (!console_.is_open()) return;
    if (key) {
        // Ctrl+P belongs to the store screenshots, whatever is open.
        if (key->keycode == SDLK_p && key->has_modifiers(engine::KEY_MOD_CTRL)) return;
        // Releases are taken as well as presses, though only presses act. Echoes do reach _key, so
        // a held Backspace goes on deleting.
        event.set_handled();
        if (key->pressed) _key(key->keycode, key->modifiers);
        return;
    }
    if (auto* text = dynamic_cast<engine::TextInputEvent*>(&event)) {
        event.set_handled();
        if (drop_toggle_text_) {
            drop_toggle_text_ = false;
            return;
        }
        _set_typed(typed_ + text->text);
    }
}

bool ConsoleWindow::_key(int keycode, uint16_t /*modifiers*/) {
    switch (keycode) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            _submit();
            return true;
        case SDLK_BACKSPACE: {
            // Decoded first so that a whole code point is removed: cutting one byte off a two-byte
            // letter would leave broken UTF-8.
            std::u32string text = engine::utf8_decode(typed_);
            if (!text.empty()) text.pop_back();
            _set_typed(engine::utf8_encode(text));
            return true;
        }
        case SDLK_TAB:
            _complete();
            return true;
        case SDLK_UP:
            _walk_history(-1);
            return true;
        case SDLK_DOWN:
            _walk_history(1);
            return true;
        case SDLK_PAGEUP:
            // Moves by 7 lines, at most until the oldest line is at the top: with 20 lines the
            // limit is 6, with 14 or fewer it is 0. The size is compared before subtracting
            // because the unsigned difference would wrap.
            scroll_ = std::min(scroll_ + SHOWN_LINES / 2,
                               console_.lines().size() > static_cast<size_t>(SHOWN_LINES)
                                   ? console_.lines().size() - SHOWN_LINES
                                   : size_t{0});
            _refresh_lines();
            return true;
        case SDLK_PAGEDOWN:
            // Also guards an unsigned subtraction: 10 becomes 3, while 7 or less becomes 0.
            scroll_ = scroll_ > SHOWN_LINES / 2 ? scroll_ - SHOWN_LINES / 2 : 0;
            _refresh_lines();
            return true;
        case SDLK_ESCAPE:
            console_.close();
            return true;
        default:
            return false;
    }
}

void ConsoleWindow::_submit() {
    // Copied because the next call empties typed_.
    const std::string line = typed_;
    _set_typed("");
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    // A line run twice in a row is stored once.
    if (history_.empty() || history_.back() != line) history_.push_back(line);
    // One past the end stands for the new, empty line, so the next Up shows the line just run.
    history_index_ = history_.size();
    // Printed before running, so the command's own output comes below it.
    console_.print_plain("> " + line);
    console_.execute(line);
}

void ConsoleWindow::_complete() {
    std::vector<std::string> found = console_.complete(typed_);
    if (found.empty()) return;
    const bool one = found.size() == 1;
    // With "money" and "mono" as candidates, "mo" grows to "mon". A sole candidate also gets a
    // space, ready for the next word.
    std::string line = with_last_word(typed_, one ? found.front() : shared_prefix(found));
    _set_typed(one ? line + " " : line);
}

// With A and B stored, Up shows B, then A, and stays there; Down shows B, then an empty line. Text
// typed but not run is replaced and not kept.
void ConsoleWindow::_walk_history(int step) {
    if (history_.empty()) return;
    if (step < 0 && history_index_ > 0) --history_index_;
    if (step > 0 && history_index_ < history_.size()) ++history_index_;
    _set_typed(history_index_ < history_.size() ? history_[history_index_] : "");
}

void ConsoleWindow::_set_typed(std::string text) {
    typed_ = std::move(text);
    candidates_ = console_.complete(typed_);
    _refresh_input();
}

void ConsoleWindow::_refresh_input() {
    input_label_->set_text("> " + typed_ + "_");
    std::string shown;
    for (const std::string& word : candidates_) {
        // Tested before each word is added, so the text may pass 400 bytes by one word before the
        // dots end it.
        if (shown.size() > 400) {
            shown += " ...";
            break;
        }
        shown += (shown.empty() ? "" : "  ") + word;
    }
    candidates_label_->set_text(shown);
}

void ConsoleWindow::_refresh_lines() {
    const auto& lines = console_.lines();
    const size_t end = lines.size() - std::min(scroll_, lines.size());
    const size_t begin = end > line_labels_.size() ? end - line_labels_.size() : 0;
    for (size_t i = 0; i < line_labels_.size(); ++i) {
        engine::Label& label = *line_labels_[i];
        const size_t at = begin + i;
        if (at < end) {
            label.set_text(lines[at].text);
            label.set_font_color(color_of(lines[at].level));
        } else {
            label.set_text("");
        }
    }
}

std::vector<std::string> ConsoleWindow::shown_lines() const {
    std::vector<std::string> out;
    // A console line with empty text is left out too, so an index in the result need not be a
    // label's row.
    for (const engine::Label* label : line_labels_)
        if (!label->get_text().empty()) out.push_back(label->get_text());
    return out;
}

}  // namespace game
