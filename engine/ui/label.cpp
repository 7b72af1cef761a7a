/*
 * Lays out plain text through the rich text layouter and keeps the result until something it
 * depends on changes. Setters that alter the layout go through `relayout`, which invalidates the
 * cache and reports a new minimum size; measuring and drawing both pull the layout on demand from
 * `get_layout`. With autowrap the control's width is an input to the layout, so a resize feeds
 * back into the minimum size.
 */
#include "engine/ui/label.h"

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/text/text_drawer.h"
#include "engine/text/utf8.h"
#include "engine/ui/theme.h"

namespace engine {

namespace {

// Splits at each newline: "a\n\nb" gives text, break, break, text. Empty stretches add no text
// item, so an empty string yields an empty list.
std::vector<RichItem> plain_items(const std::string& text) {
    std::vector<RichItem> items;
    std::u32string all = utf8_decode(text);
    size_t start = 0;
    for (;;) {
        size_t end = all.find(U'\n', start);
        RichItem item;
        item.text = all.substr(start, end == std::u32string::npos ? end : end - start);
        if (!item.text.empty()) items.push_back(std::move(item));
        if (end == std::u32string::npos) break;
        RichItem br;
        br.kind = RichItem::Kind::LINE_BREAK;
        items.push_back(std::move(br));
        start = end + 1;
    }
    return items;
}

// The share of the spare space that goes before the text, by enumerator order: with 20 pixels
// spare, CENTER (1) shifts by 10 and BOTTOM (2) by 20.
float align_factor(int which) {
    return which == 1 ? 0.5f : which == 2 ? 1.0f : 0.0f;
}

}  // namespace

Label::Label(std::string text, std::string name)
    : Control(std::move(name)), text_(std::move(text)) {
    set_mouse_filter(MouseFilter::IGNORE);
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    relayout();
}

void Label::set_font_size(int size) {
    font_size_ = size;
    relayout();
}

Color Label::get_font_color() const {
    return font_color_.value_or(get_effective_theme().get_font_color());
}

void Label::set_horizontal_alignment(HAlign align) {
    h_align_ = align;
    relayout();
}

void Label::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    relayout();
}

void Label::set_clip_text(bool clip) {
    clip_text_ = clip;
    set_clip_contents(clip);
    relayout();
}

void Label::set_line_spacing(float spacing) {
    line_spacing_ = spacing;
    relayout();
}

void Label::relayout() {
    layout_.invalidate();
    update_minimum_size();
}

const TextLayout& Label::get_layout() const {
    return layout_.get(autowrap_ ? get_size().x : 0.0f, [&](float width) {
        Theme& theme = get_effective_theme();
        LayoutOptions options;
        options.font_size = font_size_ > 0 ? font_size_ : theme.get_default_font_size();
        options.max_width = width;
        options.align = h_align_;
        options.color = Color::white();  // tinted by the font colour when drawn
        options.line_spacing = line_spacing_;
        return layout_rich_text(plain_items(text_), options, theme.get_font_library());
    });
}

Vec2 Label::get_minimum_size() const {
    if (autowrap_ && get_size().x <= 0.0f) return {};  // no width yet: nothing to wrap at
    Vec2 size = get_layout().size;
    // Asking for the text's width here would keep a parent from making the label narrower than its
    // text.
    if (autowrap_ || clip_text_) size.x = 0.0f;
    return size;
}

void Label::size_changed() {
    if (autowrap_) update_minimum_size();  // the wrapped height follows the width
}

void Label::on_theme_changed() {
    relayout();
}

void Label::draw_control(Renderer& renderer) {
    const TextLayout& layout = get_layout();
    Vec2 size = get_size();
    Vec2 origin{0, (size.y - layout.size.y) * align_factor(static_cast<int>(v_align_))};
    // With autowrap the layout already aligned the lines within the width. Otherwise the shift may
    // be negative: centred text 140 wide in a clipped label of 100 starts at -20, losing both
    // ends.
    if (!autowrap_) origin.x = (size.x - layout.size.x) * align_factor(static_cast<int>(h_align_));
    TextDrawOptions options;
    options.time = tree() ? tree()->unpaused_time() : 0.0;
    options.modulate = get_font_color();
    TextDrawer::get().draw(renderer, layout, {std::round(origin.x), std::round(origin.y)}, options);
}

}  // namespace engine
