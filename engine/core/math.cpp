/*
 * Converts colours between float channels and hex text, HSV or packed bytes, and blends them
 * towards white or black. Output to hex or packed form goes through to_byte, which clamps and
 * rounds, so channels outside 0 to 1 are cut only there.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <cctype>
#include <string>

namespace engine {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative char values.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

uint8_t to_byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

std::optional<Color> Color::from_hex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return from_rgba8(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color Color::from_hsv(float h, float s, float v, float a) {
    // Hue counts in whole turns and wraps: -0.25 becomes 0.75.
    h = h - std::floor(h);
    float i = std::floor(h * 6.0f);
    float f = h * 6.0f - i;
    float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // For h = 0.5 and s = v = 1, sector 3 gives {0, 1, 1}. The remainder covers a hue that rounds
    // up to exactly 1.
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p, a};
        case 1:
            return {q, v, p, a};
        case 2:
            return {p, v, t, a};
        case 3:
            return {p, q, v, a};
        case 4:
            return {t, p, v, a};
        default:
            return {v, p, q, a};
    }
}

Color Color::lightened(float amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
}

Color Color::darkened(float amount) const {
    return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a};
}

std::string Color::to_hex() const {
    // Alpha is dropped once it rounds to 255, not only at exactly 1.
    if (to_byte(a) == 255)
        return fmt::format("#{:02x}{:02x}{:02x}", to_byte(r), to_byte(g), to_byte(b));
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", to_byte(r), to_byte(g), to_byte(b), to_byte(a));
}

uint32_t Color::to_rgba8() const {
    // Red takes the lowest byte: opaque red is 0xFF0000FF.
    return uint32_t(to_byte(r)) | uint32_t(to_byte(g)) << 8 | uint32_t(to_byte(b)) << 16 |
           uint32_t(to_byte(a)) << 24;
}

}  // namespace engine
