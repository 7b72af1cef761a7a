#pragma once
// Draws laid-out text through the renderer: glyph quads from the atlas pages (uploaded when
// they change), inline images, and the animated wave and rainbow runs.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace engine {

struct TextDrawOptions {
    double time = 0.0;            ///< seconds, for waves and rainbows
    int visible_characters = -1;  ///< the first N characters only; -1 for all
    Color modulate = Color::white();
};

class TextDrawer {
public:
    static TextDrawer& get();

    /// Draws `layout` with its top-left at `origin`, in the renderer's current transform.
    void draw(Renderer& renderer, const TextLayout& layout, Vec2 origin,
              const TextDrawOptions& options = {});

    /// The number of characters a visible ratio shows (progressive reveal).
    static int visible_for_ratio(const TextLayout& layout, double ratio);

private:
    const Texture* _page(uint32_t index);

    std::vector<TexturePtr> pages_;
    std::vector<uint64_t> versions_;
};

}  // namespace engine
