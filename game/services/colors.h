#pragma once
// The interface's colour presets; buttons, toggles and statistics items store the preset number.

#include "game/services/service.h"

#include "engine/core/math.h"

namespace game {

class Colors : public Service<Colors> {
public:
    enum class PRESETS { POSITIVE, NEGATIVE, SETTINGS, ORANGE, PURPLE, YELLOW, DARK, GRAY };

    /// The preset's colour; white for a number that names no preset.
    engine::Color get_color(PRESETS preset) const;
    engine::Color get_color(int preset) const { return get_color(static_cast<PRESETS>(preset)); }

    engine::Color color_positive = engine::Color::from_rgba8(0x45, 0xa7, 0x5c);
    engine::Color color_negative = engine::Color::from_rgba8(0xd3, 0x40, 0x51);
    engine::Color color_settings = engine::Color::from_rgba8(0x6f, 0x76, 0xec);
    engine::Color color_orange = engine::Color::from_rgba8(0xc9, 0x73, 0x36);
    engine::Color color_purple = engine::Color::from_rgba8(0xc3, 0x57, 0xd4);
    engine::Color color_yellow = engine::Color::from_rgba8(0xbd, 0x96, 0x2e);
    engine::Color color_dark = engine::Color::from_rgba8(0x2d, 0x2e, 0x36);
    engine::Color color_gray = engine::Color::from_rgba8(0x5a, 0x65, 0x60);
};

}  // namespace game
