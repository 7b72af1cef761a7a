#pragma once
// What the table's cosmetics make of its looks: the cloth's and the frame's surface looks and the
// palette (by index: 0 the rails, 1 the cloth, 2 the pocket doors, 3 the light and the score
// gauge's fill, 4 the gauge's second fill, border and numbers, 5 the cloth's lit middle, 6 the
// cushions' faces). The defaults are the table's own look.

#include "engine/core/math.h"
#include "game/data/surface_look.h"

#include <array>
#include <vector>

namespace game {

struct TableLooks {
    static constexpr size_t PALETTE_SIZE = 7;
    static constexpr std::array<engine::Color, PALETTE_SIZE> DEFAULT_PALETTE = {
        engine::Color::from_rgba8(14, 94, 62),    engine::Color::from_rgba8(24, 128, 84),
        engine::Color::from_rgba8(60, 40, 30),    engine::Color::from_rgba8(255, 204, 77),
        engine::Color::from_rgba8(255, 244, 214), engine::Color::from_rgba8(40, 160, 106),
        engine::Color::from_rgba8(30, 140, 92)};
    static constexpr engine::Color WOOD = engine::Color::from_rgba8(92, 52, 30);
    static constexpr engine::Color WOOD_LIGHT = engine::Color::from_rgba8(138, 84, 48);

    /// A palette shorter than five colours leaves the default whole; the table's own two
    /// beyond them are the cloth and the rails lightened when the palette does not give them.
    static std::array<engine::Color, PALETTE_SIZE> full_palette(
        const std::vector<engine::Color>& colors) {
        if (colors.size() < 5) return DEFAULT_PALETTE;
        std::array<engine::Color, PALETTE_SIZE> out{};
        for (size_t i = 0; i < PALETTE_SIZE; ++i)
            out[i] = i < colors.size() ? colors[i]
                                       : colors[i == 5 ? 1 : 0].lerp(engine::Color::white(), 0.15f);
        return out;
    }

    engine::Color wood() const { return walls.base.value_or(WOOD); }
    engine::Color wood_light() const { return walls.detail.value_or(WOOD_LIGHT); }
    engine::Color cloth() const { return cloth_look.base.value_or(palette[1]); }
    engine::Color cloth_light() const { return palette[5]; }
    engine::Color cloth_detail() const {
        return cloth_look.detail.value_or(cloth().lerp(cloth_light(), 0.45f));
    }
    engine::Color wood_detail() const { return wood_light().with_alpha(0.55f); }

    SurfaceLook cloth_look;
    SurfaceLook walls;
    std::array<engine::Color, PALETTE_SIZE> palette = DEFAULT_PALETTE;

    bool operator==(const TableLooks&) const = default;
};

}  // namespace game
