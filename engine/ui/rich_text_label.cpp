/*
 * Parses markup into items once per text, lays them out on demand and draws the layout. Setters
 * that change the shape of the text go through relayout(), which drops the cached layout and asks
 * for a new minimum size; get_layout() then rebuilds it at the next use. The reveal is stored as a
 * ratio and applied only when drawing, so it costs no new layout.
 */
#include "engine/ui/rich_text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/text/text_drawer.h"
#include "engine/ui/theme.h"

namespace engine {

// The items are parsed from the member, as the parameter is already moved from; this needs markup_
// declared before items_.
RichTextLabel::RichTextLabel(std::string markup, std::string name)
    : Control(std::move(name)), markup_(std::move(markup)), items_(parse_rich_text(markup_)) {
    set_mouse_filter(MouseFilter::IGNORE);
}

void RichTextLabel::set_text(std::string markup) {
    if (markup == markup_) return;
    markup_ = std::move(markup);
    items_ = parse_rich_text(markup_);
    relayout();
}

void RichTextLabel::set_font_size(int size) {
    font_size_ = size;
    relayout();
}

Color RichTextLabel::get_default_color() const {
    return color_.value_or(get_effective_theme().get_font_color());
}

void RichTextLabel::set_horizontal_alignment(HAlign align) {
    h_align_ = align;
    relayout();
}

void RichTextLabel::set_autowrap(bool autowrap) {
    autowrap_ = autowrap;
    relayout();
}

void RichTextLabel::set_fit_content(bool fit) {
    fit_content_ = fit;
    update_minimum_size();
}

void RichTextLabel::set_line_spacing(float spacing) {
    line_spacing_ = spacing;
    relayout();
}

void RichTextLabel::set_visible_ratio(float ratio) {
    visible_ratio_ = std::clamp(ratio, 0.0f, 1.0f);
}

int RichTextLabel::get_visible_characters() const {
    return TextDrawer::visible_for_ratio(get_layout(), visible_ratio_);
}

void RichTextLabel::set_visible_characters(int count) {
    // Counts against the current layout, which may be built here. 5 of 20 characters give 0.25; a
    // negative count or an empty text gives 1.
    int total = get_total_character_count();
    visible_ratio_ =
        count < 0 || total == 0 ? 1.0f : std::min(1.0f, static_cast<float>(count) / total);
}

void RichTextLabel::relayout() {
    layout_.invalidate();
    update_minimum_size();
}

const TextLayout& RichTextLabel::get_layout() const {
    // The width is the cache's key; 0 stands for text that does not wrap.
    return layout_.get(autowrap_ ? get_size().x : 0.0f, [&](float width) {
        Theme& theme = get_effective_theme();
        LayoutOptions options;
        options.font_size = font_size_ > 0 ? font_size_ : theme.get_default_font_size();
        options.max_width = width;
        options.align = h_align_;
        options.color = get_default_color();
        options.line_spacing = line_spacing_;
        return layout_rich_text(items_, options, theme.get_font_library());
    });
}

Vec2 RichTextLabel::get_minimum_size() const {
    if (!fit_content_) return {};
    if (autowrap_ && get_size().x <= 0.0f) return {};  // no width yet: nothing to wrap at
    Vec2 size = get_layout().size;
    // A wrapped text asks for height only: asking for its width too would keep the label from
    // being made narrower again.
    if (autowrap_) size.x = 0.0f;
    return size;
}

// A new width wraps the text differently and so changes the height it needs.
void RichTextLabel::size_changed() {
    if (fit_content_ && autowrap_) update_minimum_size();
}

void RichTextLabel::on_theme_changed() {
    relayout();
}

void RichTextLabel::draw_control(Renderer& renderer) {
    const TextLayout& layout = get_layout();
    float x = 0.0f;
    // Unwrapped text is laid out without a width to align in, so the whole block is shifted here:
    // 80 wide in a box of 200, it starts at 60 centred and at 120 on the right.
    if (!autowrap_ && h_align_ != HAlign::LEFT)
        x = (get_size().x - layout.size.x) * (h_align_ == HAlign::CENTER ? 0.5f : 1.0f);
    TextDrawOptions options;
    options.time = tree() ? tree()->unpaused_time() : 0.0;
    options.visible_characters = get_visible_characters();
    TextDrawer::get().draw(renderer, layout, {std::round(x), 0.0f}, options);
}

}  // namespace engine
