/*
 * Holds a font size, a font colour and named style boxes, and emits `changed` when one is set.
 * Fonts come from the library given or, without one, the shared one; its fonts_changed is
 * forwarded, so a face swapped elsewhere reaches this theme's listeners too.
 */
#include "engine/ui/theme.h"

#include <algorithm>

#include "engine/text/font.h"

namespace engine {

namespace {

std::map<std::string, StyleBox, std::less<>> default_styles() {
    StyleBox panel;
    panel.corner_radii = CornerRadii(8);
    panel.set_content_margins(8);

    StyleBox focus;
    focus.draw_center = false;
    focus.border_width = 2;
    focus.border_color = Color(1.0f, 0.85f, 0.3f, 1.0f);
    focus.corner_radii = CornerRadii(6);

    StyleBox normal;
    normal.bg_color = Color(0.25f, 0.27f, 0.33f, 1.0f);
    normal.corner_radii = CornerRadii(6);
    normal.set_content_margins(6);
    // Copied once `normal` has its corners and margins, so the states differ in background alone
    // and the content stays put between them.
    StyleBox hover = normal;
    hover.bg_color = normal.bg_color.lightened(0.15f);
    StyleBox pressed = normal;
    pressed.bg_color = normal.bg_color.darkened(0.2f);
    StyleBox disabled = normal;
    disabled.bg_color = normal.bg_color.with_alpha(0.5f);

    return {{Theme::PANEL, panel}, {Theme::FOCUS, focus},     {Theme::NORMAL, normal},
            {Theme::HOVER, hover}, {Theme::PRESSED, pressed}, {Theme::DISABLED, disabled}};
}

}  // namespace

Theme::Theme(FontLibrary* fonts) : fonts_(fonts), styles_(default_styles()) {
    get_font_library().fonts_changed.connect(this, [this] { changed.emit(); });
}

const std::shared_ptr<Theme>& Theme::get_default() {
    static const std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    return theme;
}

FontLibrary& Theme::get_font_library() const {
    return fonts_ ? *fonts_ : FontLibrary::get();
}

Font& Theme::get_font(int size, bool bold) const {
    // Zero and negative sizes both mean the default size.
    return get_font_library().font(size > 0 ? size : default_font_size_, bold);
}

void Theme::set_default_font_size(int size) {
    size = std::max(size, 1);
    // Compared after the clamp: setting -3 when the size is already 1 emits nothing.
    if (size == default_font_size_) return;
    default_font_size_ = size;
    changed.emit();
}

void Theme::set_font_color(Color color) {
    if (color == font_color_) return;
    font_color_ = color;
    changed.emit();
}

void Theme::set_default_font(const std::string& path, int face_index,
                             const std::string& bold_path) {
    get_font_library().set_primary_font(path, face_index,
                                        bold_path);  // emits fonts_changed -> changed
}

const StyleBox& Theme::get_stylebox(const std::string& name) const {
    // Static because a reference to it is returned and must outlive the call.
    static const StyleBox plain;
    auto it = styles_.find(name);
    return it != styles_.end() ? it->second : plain;
}

void Theme::set_stylebox(const std::string& name, StyleBox style) {
    // Replaces the box in place, so a reference from an earlier get_stylebox stays valid and shows
    // the new style. Emits even when the style is the same, unlike the size and colour setters.
    styles_[name] = style;
    changed.emit();
}

}  // namespace engine
