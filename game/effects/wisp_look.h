#pragma once
// How a wisp looks and flies under a look name: the head's picture and tint, the tail's colour,
// how fast the head spins, and the few looks that change the flight.

#include "engine/core/math.h"

#include <optional>
#include <string>

namespace game {

struct WispLook {
    /// The head's picture, an emoji; empty for the plain glowing head.
    std::string head{};
    engine::Color tint = engine::Color::white();
    engine::Color tail = engine::Color::white();
    std::optional<float> rotate_mod{};
    std::optional<float> speed_mod{};
    std::optional<float> start_homing_after{};
    /// The head points straight up from the start.
    bool reset_angle = false;
    /// Neither head nor tail is drawn.
    bool hidden = false;

    /// The look of a name; none for a name that changes nothing ("", "none", "ai", ...). The
    /// random colours of "rainbow" and "puzzle" come from the shared generator.
    static std::optional<WispLook> named(const std::string& name);
};

}  // namespace game
