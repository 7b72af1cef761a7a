// Writes the small keyword icons of item descriptions: each is the silhouette of an emoji in
// white, so the text that shows it can tint it with the keyword's colour.
//
//   build/icon_gen [content folder]

#include <SDL2/SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/content_folder.h"
#include "engine/render/image.h"
#include "engine/text/font.h"
#include "game/data/game_info.h"

namespace {

// The size asked of the font, not the side of the written picture, which follows the glyph's
// measured width and height.
constexpr int ICON_SIZE = 48;

// Each pair is a path under the content folder and the emoji drawn for it. The star is listed
// twice because two folders need it.
const std::vector<std::pair<const char*, const char*>> ICONS = {
    {"ui/tag-icons/burn.png", "🔥"},      {"ui/tag-icons/upgrade.png", "⏫"},
    {"ui/tag-icons/pocket.png", "🕳"}, {"ui/tag-icons/tech.png", "⚙"},
    {"ui/tag-icons/lvl.png", "⭐"},       {"effects/star_particle.png", "⭐"},
    {"ui/tag-icons/heavy.png", "🏋"},  {"ui/tag-icons/light.png", "🪶"},
    {"ui/tag-icons/lock.png", "🔒"},      {"ui/tag-icons/shield.png", "🛡"},
    {"ui/tag-icons/hole.png", "⚫"},      {"ui/tag-icons/flower.png", "🌸"},
    {"ui/tag-icons/egg.png", "🥚"},    {"ui/tag-icons/oil.png", "💧"},
    {"ui/tag-icons/transform.png", "🔄"}, {"ui/tag-icons/candy.png", "🍬"},
    {"ui/tag-icons/food.png", "🍗"},      {"ui/tag-icons/flood.png", "🌊"},
    {"ui/tag-icons/friend.png", "💗"},    {"ui/tag-icons/fleeting.png", "💨"},
    {"ui/tag-icons/space.png", "🪐"},  {"ui/tag-icons/drag.png", "✋"},
    {"ui/tag-icons/click.png", "👆"},     {"ui/tag-icons/ritual.png", "🔮"},
    {"ui/tag-icons/spooky.png", "👻"},    {"ui/tag-icons/nature.png", "🌿"},
    {"ui/tag-icons/classic.png", "🎱"},
};

}  // namespace

int main(int argc, char** argv) {
    // A folder given as argument is used as it stands, without a search. Otherwise the search must
    // succeed before path() is read.
    if (argc <= 1 && !engine::ContentFolder::find(game::GAME_ID)) return 1;
    std::filesystem::path content = argc > 1 ? argv[1] : engine::ContentFolder::path();
    SDL_Init(0);
    int written = 0;
    for (const auto& [path, emoji] : ICONS) {
        engine::GlyphBitmap glyph = engine::FontLibrary::get().render_text_image(emoji, ICON_SIZE);
        // A missing glyph skips only its own icon. It stays out of the count, so the run ends with
        // status 1.
        if (glyph.width == 0) {
            std::fprintf(stderr, "icon_gen: no glyph for %s\n", path);
            continue;
        }
        // Square canvas, glyph centred, every pixel white with the glyph's coverage as alpha.
        int side = std::max(glyph.width, glyph.height);
        engine::Image image(side, side);
        // An odd remainder goes to the right or bottom: a glyph 48 wide and 41 high gets side 48,
        // ox 0 and oy 3, with 3 rows above and 4 below.
        int ox = (side - glyph.width) / 2, oy = (side - glyph.height) / 2;
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x) {
                // Alpha is the top byte of the pixel and the emoji's own colours are dropped: a
                // top byte of 128 gives an alpha of about 0.5.
                uint32_t p = glyph.rgba[static_cast<size_t>(y) * glyph.width + x];
                image.set_pixel(ox + x, oy + y, engine::Color(1, 1, 1, (p >> 24) / 255.0f));
            }
        std::filesystem::path out = content / path;
        std::filesystem::create_directories(out.parent_path());
        if (image.save_png(out))
            ++written;
        else
            std::fprintf(stderr, "icon_gen: cannot write %s\n", out.c_str());
    }
    std::printf("icon_gen: wrote %d icons into %s\n", written, content.c_str());
    SDL_Quit();
    // Zero only when every listed icon was written.
    return written == static_cast<int>(ICONS.size()) ? 0 : 1;
}
