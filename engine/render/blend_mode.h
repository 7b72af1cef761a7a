#pragma once

namespace engine {

/// How drawn colours combine with what is already there.
enum class BlendMode {
    MIX,            ///< ordinary alpha blending
    ADD,            ///< light: adds colour times alpha
    MULTIPLY,       ///< darkens by the drawn colour
    PREMULTIPLIED,  ///< source colours already multiplied by alpha (render target pictures)
};

}  // namespace engine
