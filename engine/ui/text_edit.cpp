/*
 * Edits a text held as code points in chars_, with text_ as its UTF-8 copy. rows() cuts it into
 * shown lines and caches them by width and font size; the caret, clicks, scrolling and drawing all
 * measure against those rows. Input reaches insert() and erase(), which change chars_ and the
 * caret and then call changed() to drop the caches, scroll and emit the signal. Whatever changes
 * chars_ must call invalidate() before anything asks for rows, or the old rows would index the new
 * text.
 */
#include "engine/ui/text_edit.h"

#include <algorithm>
#include <cmath>

#include "engine/input/key_event.h"
#include "engine/input/mouse_button_event.h"
#include "engine/input/text_input_event.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_drawer.h"
#include "engine/text/utf8.h"
#include "engine/ui/theme.h"

namespace engine {

std::u32string TextEdit::typeable(const std::u32string& text) {
    std::u32string out;
    for (char32_t cp : text)
        if (cp == U'\n' || is_typeable(cp)) out.push_back(cp);
    return out;
}

// The font size must be positive and is part of the key rows are cached by, so a change of it cuts
// them afresh.
TextEdit::TextEdit(std::string name) : TextField(std::move(name)) {
    max_length_ = 1000;
    font_size_ = 20;
}

// Filters before cutting, so dropped characters do not use up the length. The caches go before
// set_caret(), which scrolls and so reads the rows. No text_changed is emitted here, unlike for
// typed edits.
void TextEdit::set_text(std::string text) {
    chars_ = typeable(utf8_decode(text));
    if (static_cast<int>(chars_.size()) > max_length_) chars_.resize(max_length_);
    text_ = utf8_encode(chars_);
    invalidate();
    set_caret(static_cast<int>(chars_.size()));
}

float TextEdit::line_height() const {
    return get_effective_theme().get_font_library().font(font_size_).line_height();
}

// Room for two lines: with a font size of 20 and a line height of 24 it is 80x64.
Vec2 TextEdit::get_minimum_size() const {
    return {4.0f * font_size_, std::round(2.0f * PAD_Y + 2.0f * line_height())};
}

// At least 1, so the wrap width stays positive in a box narrower than its padding.
float TextEdit::text_width() const {
    return std::max(1.0f, get_size().x - 2.0f * PAD_X);
}

float TextEdit::visible_height() const {
    return std::max(0.0f, get_size().y - 2.0f * PAD_Y);
}

void TextEdit::invalidate() {
    rows_for_.reset();
    layout_.invalidate();
}

void TextEdit::on_theme_changed() {
    invalidate();
    update_minimum_size();
}

// --- wrapping ------------------------------------------------------------------------------------

void TextEdit::measure() const {
    Font& font = get_effective_theme().get_font_library().font(font_size_);
    GlyphAtlas& atlas = GlyphAtlas::get();
    // Every entry starts at zero, so line feeds and characters without a face take no room while
    // indices still match chars_.
    advances_.assign(chars_.size(), {});
    char32_t prev = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        const char32_t cp = chars_[i];
        if (cp == U'\n') {
            // No kerning across a line feed.
            prev = 0;
            continue;
        }
        FontFace* face = font.face_for(cp, i + 1 < chars_.size() && chars_[i + 1] == 0xFE0F);
        // prev is left alone here, so the next character kerns against the last one that has a
        // face.
        if (!face) continue;  // the layout leaves it out as well
        advances_[i] = {atlas.glyph(*face, cp).advance, prev ? face->kerning(prev, cp) : 0.0f};
        prev = cp;
    }
}

// With an advance of 10 and a kerning of -1, a character adds 10 at the start of a row and 9
// further on. The advances must be measured for the current text first.
float TextEdit::step(int k, int start) const {
    const Advance& a = advances_[static_cast<size_t>(k)];
    return a.glyph + (k > start ? a.kern : 0.0f);
}

const std::vector<TextEdit::Row>& TextEdit::rows() const {
    const std::pair<float, int> key{text_width(), font_size_};
    // invalidate() empties the key, so after an edit this never matches even at the same width.
    if (rows_for_ == key) return rows_;
    rows_for_ = key;
    layout_.invalidate();
    measure();
    rows_.clear();
    const int count = static_cast<int>(chars_.size());
    int start = 0;
    float used = 0.0f;
    int last_space = -1;
    // Runs one step past the last character to close the final row. So there is always at least
    // one row: an empty text gives [0, 0), and a text ending in a line feed gets an empty row
    // after it.
    for (int k = 0; k <= count; ++k) {
        if (k == count || chars_[static_cast<size_t>(k)] == U'\n') {
            rows_.push_back({start, k, false});
            start = k + 1;
            used = 0.0f;
            last_space = -1;
            continue;
        }
        const bool space = chars_[static_cast<size_t>(k)] == U' ';
        // Spaces may run past the edge; the next word goes down whole when a space came before
        // it on the line, and a word wider than the line breaks where it reaches the edge.
        if (!space && k > start && used + step(k, start) > key.first) {
            // At a width of 50 with characters of 10, "aaa bbb" overflows at index 5. The space at
            // 3 makes the cut 4, giving rows [0, 4) and [4, 7). Without a space, "aaaaaaa" is cut
            // at 5.
            const int cut = last_space >= start ? last_space + 1 : k;
            rows_.push_back({start, cut, true});
            start = cut;
            last_space = -1;
            used = 0.0f;
            // The characters carried down are measured again from the new start, since the first
            // of them loses its kerning.
            for (int m = start; m < k; ++m) used += step(m, start);
        }
        if (space) last_space = k;
        used += step(k, start);
    }
    return rows_;
}

float TextEdit::x_in_row(const Row& row, int index) const {
    float x = 0.0f;
    for (int k = row.start; k < index && k < row.end; ++k) x += step(k, row.start);
    return x;
}

// The middle of each character is the border: with characters of 10, x = 14 gives index 1 and x =
// 16 gives index 2. Past the last middle it is the row's end.
int TextEdit::index_at(const Row& row, float x) const {
    float at = 0.0f;
    for (int k = row.start; k < row.end; ++k) {
        if (x < at + step(k, row.start) * 0.5f) return k;
        at += step(k, row.start);
    }
    return row.end;
}

int TextEdit::get_caret_line() const {
    const std::vector<Row>& all = rows();
    for (size_t i = 0; i < all.size(); ++i) {
        const Row& row = all[i];
        if (caret_ < row.start) continue;
        // The end of a wrapped row is the same index as the start of the next. caret_trails_
        // decides between them; without it the caret counts as on the lower row.
        if (caret_ < row.end || (caret_ == row.end && (!row.wrapped || caret_trails_)))
            return static_cast<int>(i);
    }
    return static_cast<int>(all.size()) - 1;
}

// --- the caret -----------------------------------------------------------------------------------

void TextEdit::place_caret(int row, int index) {
    const Row& shown = rows()[static_cast<size_t>(row)];
    caret_ = index;
    caret_trails_ = shown.wrapped && index == shown.end;
    scroll_to_caret();
}

// Takes any index and clamps it, which lets Left and Right pass one step beyond the ends.
void TextEdit::set_caret(int index) {
    caret_ = std::clamp(index, 0, static_cast<int>(chars_.size()));
    caret_trails_ = false;
    goal_x_.reset();
    scroll_to_caret();
}

void TextEdit::move_vertically(int rows_down) {
    const int row = get_caret_line();
    // The first move takes the caret's own x and later ones keep it, so passing through a short
    // line does not lose the column.
    const float goal = goal_x_.value_or(x_in_row(rows()[static_cast<size_t>(row)], caret_));
    const int target = row + rows_down;
    // Up from the first line goes to the text's start and Down from the last to its end; both
    // forget the goal.
    if (target < 0) return set_caret(0);
    if (target >= get_line_count()) return set_caret(static_cast<int>(chars_.size()));
    place_caret(target, index_at(rows()[static_cast<size_t>(target)], goal));
    goal_x_ = goal;
}

// --- editing -------------------------------------------------------------------------------------

void TextEdit::insert(const std::u32string& typed) {
    std::u32string taken = typeable(typed);
    const size_t room =
        static_cast<size_t>(std::max(0, max_length_ - static_cast<int>(chars_.size())));
    if (taken.size() > room) taken.resize(room);
    if (taken.empty()) return;
    chars_.insert(static_cast<size_t>(caret_), taken);
    caret_ += static_cast<int>(taken.size());
    changed();
}

// Expects 0 <= from <= to <= the text's length; the callers check the ends.
void TextEdit::erase(int from, int to) {
    chars_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = from;
    changed();
}

// Call it with chars_ and caret_ already updated. The caches are dropped before scrolling measures
// the rows, and the signal comes last, so listeners find text, caret and scroll settled.
void TextEdit::changed() {
    text_ = utf8_encode(chars_);
    invalidate();
    caret_trails_ = false;
    goal_x_.reset();
    scroll_to_caret();
    text_changed.emit(text_);
}

// --- scrolling -----------------------------------------------------------------------------------

void TextEdit::scroll_by(float pixels) {
    scroll_ =
        std::clamp(scroll_ + pixels, 0.0f, std::max(0.0f, content_height() - visible_height()));
}

void TextEdit::scroll_to_caret() {
    const float top = static_cast<float>(get_caret_line()) * line_height();
    if (top < scroll_) scroll_ = top;
    if (top + line_height() > scroll_ + visible_height())
        scroll_ = top + line_height() - visible_height();
    scroll_by(0.0f);
}

// --- input ---------------------------------------------------------------------------------------

void TextEdit::gui_input(InputEvent& event) {
    if (auto* click = dynamic_cast<MouseButtonEvent*>(&event)) {
        if (is_wheel(click->button)) {
            const bool up = click->button == MouseButton::WHEEL_UP;
            if (!up && click->button != MouseButton::WHEEL_DOWN) return;
            // A text that fits leaves the wheel to what holds the field.
            if (content_height() <= visible_height()) return;
            // The release of a wheel step is taken too, but only the press scrolls.
            event.set_handled();
            if (click->pressed) scroll_by((up ? -1.0f : 1.0f) * WHEEL_LINES * line_height());
            return;
        }
        event.set_handled();
        if (!click->pressed) return;
        if (!has_focus()) grab_focus();
        start_editing();
        // With a line height of 20 and a scroll of 60, a click at y = 50 gives (50 - 8 + 60) / 20
        // = 5.1, so row 5. Clicks in the padding or below the text go to the nearest row.
        const int row = std::clamp(
            static_cast<int>(std::floor((click->position.y - PAD_Y + scroll_) / line_height())), 0,
            get_line_count() - 1);
        goal_x_.reset();
        place_caret(row, index_at(rows()[static_cast<size_t>(row)], click->position.x - PAD_X));
        return;
    }
    // Until a click or the field itself starts editing, text and keys pass through unhandled.
    if (!editing_) return;
    if (auto* typed = dynamic_cast<TextInputEvent*>(&event)) {
        event.set_handled();
        insert(utf8_decode(typed->text));
        return;
    }
    auto* key = dynamic_cast<KeyEvent*>(&event);
    if (!key || !key->pressed) return;
    const bool whole_text = key->has_modifiers(KEY_MOD_CTRL);
    const int count = static_cast<int>(chars_.size());
    switch (key->keycode) {
        case SDLK_BACKSPACE:
            // At the text's start nothing is erased, but the key still counts as handled.
            if (caret_ > 0) erase(caret_ - 1, caret_);
            break;
        case SDLK_DELETE:
            if (caret_ < count) erase(caret_, caret_ + 1);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Goes through insert(), so a full field takes no further line.
            insert(U"\n");
            break;
        case SDLK_LEFT:
            set_caret(caret_ - 1);
            break;
        case SDLK_RIGHT:
            set_caret(caret_ + 1);
            break;
        case SDLK_UP:
            move_vertically(-1);
            break;
        case SDLK_DOWN:
            move_vertically(1);
            break;
        case SDLK_HOME:
        case SDLK_END: {
            const bool end = key->keycode == SDLK_END;
            if (whole_text) {
                set_caret(end ? count : 0);
                break;
            }
            const int line = get_caret_line();
            const Row& row = rows()[static_cast<size_t>(line)];
            goal_x_.reset();
            // At the end of a wrapped row the caret stays on that row, as place_caret() sets
            // caret_trails_; set_caret() would show it on the next.
            place_caret(line, end ? row.end : row.start);
            break;
        }
        case SDLK_ESCAPE:
            stop_editing();
            break;
        default:
            // Printable keys arrive again as text; they must not move the focus meanwhile. Tab
            // and the rest go on to the focus.
            if (key->keycode < SDLK_SPACE || key->keycode >= SDLK_DELETE) return;
            break;
    }
    event.set_handled();
}

// --- drawing -------------------------------------------------------------------------------------

void TextEdit::draw_control(Renderer& renderer) {
    draw_frame(renderer);
    // This also brings the rows up to date before the layout is fetched, so the callback below
    // finds them ready and does not invalidate the cache it is filling.
    scroll_by(0.0f);  // the box may have grown since the last scroll
    const Vec2 size = get_size();
    const float height = line_height();
    const std::optional<Rect2> outer = renderer.clip_rect();
    // The clip rectangle is in the renderer's target space, so the inner box goes through the
    // transform and is then cut by the clip already set.
    Rect2 inner = renderer.transform().xform_bounds(
        {{2.0f, PAD_Y * 0.5f}, {std::max(0.0f, size.x - 4.0f), std::max(0.0f, size.y - PAD_Y)}});
    renderer.set_clip_rect(outer ? outer->intersection(inner) : inner);

    LayoutOptions options;
    options.font_size = font_size_;
    FontLibrary& fonts = get_effective_theme().get_font_library();
    auto text_item = [](std::u32string text) {
        RichItem item;
        item.text = std::move(text);
        return item;
    };
    TextDrawOptions draw;
    draw.modulate = text_color();
    const Vec2 origin{PAD_X, PAD_Y - scroll_};
    if (chars_.empty()) {
        options.max_width = text_width();
        TextDrawer::get().draw(
            renderer, layout_rich_text({text_item(utf8_decode(placeholder_))}, options, fonts),
            origin, draw);
    } else {
        const TextLayout& layout = layout_.get(text_width(), [&](float) {
            // Laid out as the rows were cut, so the caret's measure and the drawing agree.
            std::vector<RichItem> items;
            // The breaks come from the rows and no wrap width is set here. Row ends leave out the
            // line feeds, so each one is put back as a break between items.
            for (const Row& row : rows()) {
                if (!items.empty()) {
                    RichItem line_break;
                    line_break.kind = RichItem::Kind::LINE_BREAK;
                    items.push_back(line_break);
                }
                items.push_back(text_item(chars_.substr(static_cast<size_t>(row.start),
                                                        static_cast<size_t>(row.end - row.start))));
            }
            return layout_rich_text(items, options, fonts);
        });
        TextDrawer::get().draw(renderer, layout, origin, draw);
    }

    // The caret is drawn while the clip is still on, so it stays hidden when the wheel has
    // scrolled its line out of view.
    if (editing_) {
        const int line = get_caret_line();
        const float x = PAD_X + x_in_row(rows()[static_cast<size_t>(line)], caret_);
        const float y = PAD_Y + static_cast<float>(line) * height - scroll_;
        renderer.draw_rect({{x, y + height * 0.1f}, {2.0f, height * 0.8f}}, CARET_COLOR);
    }
    // Puts back the clip found on entry, so what is drawn next is not cut to this box.
    renderer.set_clip_rect(outer);
}

}  // namespace engine
