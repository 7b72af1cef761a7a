#pragma once
// A picture filling the control by a stretch mode. Its minimum size is the picture's size
// unless `expand` lets the layout size it freely.

#include "engine/render/texture.h"
#include "engine/ui/control.h"

namespace engine {

class TextureRect : public Control {
public:
    enum class StretchMode {
        SCALE,                 ///< stretched over the whole rectangle
        KEEP,                  ///< at its own size, top-left
        KEEP_CENTERED,         ///< at its own size, centred
        KEEP_ASPECT,           ///< as large as fits with its proportions, top-left
        KEEP_ASPECT_CENTERED,  ///< as large as fits with its proportions, centred
        KEEP_ASPECT_COVERED,   ///< covers the rectangle with its proportions, cropped, centred
    };

    explicit TextureRect(TexturePtr texture = nullptr, std::string name = "TextureRect");

    const TexturePtr& get_texture() const { return texture_; }
    void set_texture(TexturePtr texture);
    StretchMode get_stretch_mode() const { return stretch_; }
    void set_stretch_mode(StretchMode mode) { stretch_ = mode; }
    bool is_expand() const { return expand_; }
    void set_expand(bool expand);
    void set_flip_h(bool flip) { flip_h_ = flip; }
    void set_flip_v(bool flip) { flip_v_ = flip; }

    Vec2 get_minimum_size() const override;
    void draw_control(Renderer& renderer) override;

    /// Where the picture goes inside the control, and which part of it shows.
    void get_draw_rects(Rect2& dest, Rect2& source) const;

private:
    TexturePtr texture_;
    StretchMode stretch_ = StretchMode::SCALE;
    bool expand_ = false;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

}  // namespace engine
