#pragma once
// Plain text in the theme's font (or its own size and colour), aligned in the rectangle. Its
// minimum size is the text's size; with autowrap it wraps at the control's width and asks only
// for the wrapped height. `clip_text` lets it be narrower than the text and cuts what overflows.

#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/control.h"

namespace engine {

enum class VAlign { TOP, CENTER, BOTTOM };

class Label : public Control {
public:
    explicit Label(std::string text = "", std::string name = "Label");

    const std::string& get_text() const { return text_; }
    void set_text(std::string text);
    /// 0: the theme's default size.
    int get_font_size() const { return font_size_; }
    void set_font_size(int size);
    /// The theme's font colour unless set.
    Color get_font_color() const;
    void set_font_color(std::optional<Color> color) { font_color_ = color; }
    HAlign get_horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HAlign align);
    VAlign get_vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VAlign align) { v_align_ = align; }
    bool has_autowrap() const { return autowrap_; }
    void set_autowrap(bool autowrap);
    bool is_clipping_text() const { return clip_text_; }
    void set_clip_text(bool clip);
    float get_line_spacing() const { return line_spacing_; }
    void set_line_spacing(float spacing);

    /// The text laid out at the current width.
    const TextLayout& get_layout() const;
    Vec2 get_minimum_size() const override;
    void draw_control(Renderer& renderer) override;

protected:
    void size_changed() override;
    void on_theme_changed() override;

private:
    void relayout();

    std::string text_;
    int font_size_ = 0;
    std::optional<Color> font_color_;
    HAlign h_align_ = HAlign::LEFT;
    VAlign v_align_ = VAlign::TOP;
    bool autowrap_ = false;
    bool clip_text_ = false;
    float line_spacing_ = 0.0f;
    mutable TextLayoutCache layout_;
};

}  // namespace engine
