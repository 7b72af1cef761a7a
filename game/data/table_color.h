#pragma once
// A table palette: the colours a gradient cosmetic paints the table with. Colour 1 is the base
// colour and colour 3 the light colour.

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

namespace game {

class RecordReader;

class TableColor {
public:
    void read(RecordReader& reader);

    /// One RGBA8 pixel per colour, in list order: the palette picture, one pixel high.
    std::vector<uint32_t> get_palette_pixels() const;

    std::vector<engine::Color> colors;
};

}  // namespace game
