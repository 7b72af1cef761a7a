#include "engine/text/text_drawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/window.h"

namespace engine {

namespace {

/// The vertical offset of a waving glyph: a travelling sine over x when connected, else each
/// glyph on its own phase. The amplitude is in hundredths of the line height.
float wave_offset(const WaveEffect& wave, float x, int index, float line_height, double time) {
    float phase = wave.connected ? x * 0.05f : static_cast<float>(index) * 1.3f;
    return std::sin(static_cast<float>(time) * wave.frequency + phase) * wave.amplitude * 0.01f *
           line_height * 0.5f;
}

Color rainbow_color(const RainbowEffect& rainbow, float x, double time) {
    float hue = static_cast<float>(time) * rainbow.frequency * 0.5f + x * 0.004f;
    return Color::from_hsv(hue - std::floor(hue), rainbow.saturation, rainbow.value);
}

/// Inline images come from the game's own content folder only: a path that is absolute or
/// climbs out of it is never opened.
bool is_content_path(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    return path.find("..") == std::string::npos && path.find(':') == std::string::npos;
}

}  // namespace

TextDrawer& TextDrawer::get() {
    static TextDrawer drawer;
    return drawer;
}

int TextDrawer::visible_for_ratio(const TextLayout& layout, double ratio) {
    if (ratio >= 1.0) return -1;
    return static_cast<int>(std::floor(std::max(0.0, ratio) * layout.char_count));
}

const Texture* TextDrawer::_page(uint32_t index) {
    const auto& pages = GlyphAtlas::get().pages();
    if (index >= pages.size()) return nullptr;
    if (pages_.size() < pages.size()) {
        pages_.resize(pages.size());
        versions_.resize(pages.size(), 0);
    }
    const AtlasPage& page = pages[index];
    // A page made in a context that has since closed (a new window in the same program) is
    // made again in the current one.
    if (pages_[index] && pages_[index]->context_id() != Window::current_context_id())
        pages_[index].reset();
    if (!pages_[index] || versions_[index] != page.version) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(page.rgba.get());
        if (!pages_[index])
            pages_[index] = Texture::create(page.size, page.size, bytes);
        else
            pages_[index]->update(0, 0, page.size, page.size, bytes);
        versions_[index] = page.version;
    }
    return pages_[index].get();
}

void TextDrawer::draw(Renderer& renderer, const TextLayout& layout, Vec2 origin,
                      const TextDrawOptions& options) {
    auto shown = [&](int char_index) {
        return options.visible_characters < 0 || char_index < options.visible_characters;
    };
    float line_height =
        layout.line_tops.size() > 1 ? layout.line_tops[1] - layout.line_tops[0] : layout.size.y;
    for (const LaidGlyph& g : layout.glyphs) {
        if (!shown(g.char_index)) continue;
        const TextStyle& style = layout.styles[static_cast<size_t>(g.style)];
        Rect2 dest = g.dest;
        dest.position += origin;
        if (style.wave)
            dest.position.y += wave_offset(*style.wave, g.dest.position.x, g.char_index,
                                           line_height, options.time);
        Color color = g.color;
        if (style.rainbow && !g.colored)
            color =
                rainbow_color(*style.rainbow, g.dest.position.x, options.time).with_alpha(color.a);
        renderer.draw_texture_rect(_page(g.page), dest, g.source, color * options.modulate);
    }
    for (const LaidImage& im : layout.images) {
        if (!shown(im.char_index)) continue;
        if (!is_content_path(im.image.path)) continue;
        TexturePtr texture = renderer.load_texture(im.image.path);
        if (!texture) continue;
        Rect2 dest = im.dest;
        dest.position += origin;
        const TextStyle& style = layout.styles[static_cast<size_t>(im.style)];
        if (style.wave)
            dest.position.y += wave_offset(*style.wave, im.dest.position.x, im.char_index,
                                           line_height, options.time);
        renderer.draw_texture_rect(texture, dest, std::nullopt, im.image.color * options.modulate);
    }
}

}  // namespace engine
