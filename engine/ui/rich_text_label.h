#pragma once
// Text with markup (colours, waves, rainbows, inline images, line breaks), wrapped at the
// control's width. `visible_ratio` reveals it progressively; with `fit_content` the minimum
// height is the content's height, so containers grow with the text.

#include <optional>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

class RichTextLabel : public Control {
public:
    explicit RichTextLabel(std::string markup = "", std::string name = "RichTextLabel");

    const std::string& get_text() const { return markup_; }
    /// Parses the markup (an unknown tag shows as text).
    void set_text(std::string markup);
    /// What a reader sees, without the tags.
    std::string get_parsed_text() const { return strip_rich_text(markup_); }

    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    Color get_default_color() const;
    void set_default_color(std::optional<Color> color) { color_ = color; }
    HAlign get_horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HAlign align);
    /// Wraps at the control's width (on by default); off, the text keeps its own lines.
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);
    bool is_fit_content() const { return fit_content_; }
    void set_fit_content(bool fit);
    float get_line_spacing() const { return line_spacing_; }
    void set_line_spacing(float spacing);

    /// 0..1 of the characters shown.
    float get_visible_ratio() const { return visible_ratio_; }
    void set_visible_ratio(float ratio);
    /// The characters shown; -1 for all.
    int get_visible_characters() const;
    void set_visible_characters(int count);
    /// Characters and images, what the reveal counts.
    int get_total_character_count() const { return get_layout().char_count; }

    Vec2 get_content_size() const { return get_layout().size; }
    float get_content_height() const { return get_layout().size.y; }
    float get_content_width() const { return get_layout().size.x; }
    const TextLayout& get_layout() const;

    Vec2 get_minimum_size() const override;
    void draw_control(Renderer& renderer) override;

protected:
    void size_changed() override;
    void on_theme_changed() override;

private:
    void relayout();

    std::string markup_;
    std::vector<RichItem> items_;
    int font_size_ = 0;
    std::optional<Color> color_;
    HAlign h_align_ = HAlign::LEFT;
    bool autowrap_ = true;
    bool fit_content_ = false;
    float line_spacing_ = 0.0f;
    float visible_ratio_ = 1.0f;
    mutable TextLayoutCache layout_;
};

}  // namespace engine
