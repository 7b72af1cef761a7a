#pragma once
// The look controls take when they set nothing of their own: the default font (its size and
// colour) and the named style boxes of panels, buttons and the focus indicator.
//
// The default font is the font library's interface font, so swapping its primary face at run
// time (a change of locale) reaches every control: the theme re-emits the library's
// `fonts_changed` as its own `changed`, and labels measure their text again.

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/style_box.h"

namespace engine {

class Font;
class FontLibrary;

class Theme : public Object {
public:
    // Style box names the engine's controls use.
    static constexpr const char* PANEL = "panel";
    static constexpr const char* FOCUS = "focus";
    static constexpr const char* NORMAL = "normal";
    static constexpr const char* HOVER = "hover";
    static constexpr const char* PRESSED = "pressed";
    static constexpr const char* DISABLED = "disabled";

    /// `fonts` is the library the default font comes from; null for the program's.
    explicit Theme(FontLibrary* fonts = nullptr);

    /// The theme of controls that have none in their ancestry.
    static const std::shared_ptr<Theme>& get_default();

    FontLibrary& get_font_library() const;
    /// The default font at `size` (0: the default size).
    Font& get_font(int size = 0, bool bold = false) const;
    int get_default_font_size() const { return default_font_size_; }
    void set_default_font_size(int size);
    Color get_font_color() const { return font_color_; }
    void set_font_color(Color color);
    /// Swaps the primary face of the default font, with the file of its bold text (empty
    /// restores the library's own).
    void set_default_font(const std::string& path, int face_index = 0,
                          const std::string& bold_path = "");

    /// The named style box; a plain one when the theme has none of that name.
    const StyleBox& get_stylebox(const std::string& name) const;
    void set_stylebox(const std::string& name, StyleBox style);
    bool has_stylebox(const std::string& name) const { return styles_.count(name) > 0; }

    /// Anything of the theme changed, fonts included.
    Signal<> changed;

private:
    FontLibrary* fonts_;
    int default_font_size_ = 16;
    Color font_color_ = Color::white();
    std::map<std::string, StyleBox, std::less<>> styles_;
};

}  // namespace engine
