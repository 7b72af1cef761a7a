#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// One corner of what the renderer draws: position, texture coordinate and 8-bit RGBA colour
/// packed with red in the lowest byte.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    uint32_t color = 0xffffffffu;
};

/// Packs a colour (clamped to [0, 1]) the way Vertex holds it.
inline uint32_t pack_color(Color c) {
    auto byte = [](float v) {
        return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

}  // namespace engine
