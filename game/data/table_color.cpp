/*
 * Fills a palette from hex texts and gives it out as pixels in the same order.
 */
#include "game/data/table_color.h"

#include "game/data/record_reader.h"

namespace game {

void TableColor::read(RecordReader& reader) {
    std::vector<std::string> hex;
    reader.read("colors", hex);
    colors.clear();
    for (const auto& text : hex) {
        // A skipped text moves the later colours up: with a bad second text, the third becomes
        // colour 2.
        if (auto color = engine::Color::from_hex(text))
            colors.push_back(*color);
        else
            reader.note("field \"colors\" holds \"" + text +
                        "\", which is no colour; it is left out");
    }
}

std::vector<uint32_t> TableColor::get_palette_pixels() const {
    std::vector<uint32_t> pixels;
    for (const auto& color : colors) pixels.push_back(color.to_rgba8());
    return pixels;
}

}  // namespace game
