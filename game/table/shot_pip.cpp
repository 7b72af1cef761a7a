/*
 * Eases a pip's look each frame toward that of its state, with spent taking precedence over last
 * shot.
 */
#include "game/table/shot_pip.h"

#include "game/table/table_driver.h"

#include <cmath>

namespace game {

ShotPip::ShotPip(TableDriver* driver) : engine::Node("ShotPip"), driver_(driver) {}

void ShotPip::set_last_shot(bool value) {
    is_last_shot = value;
    // Setting the mark again spawns the effect again while the clock runs on; clearing it stops
    // the shake at once.
    if (value) {
        if (driver_) driver_->spawn_effect("last_shot", position);
    } else {
        shake_clock = 0.0;
        offset_x = 0.0f;
        shadow_offset_x = 0.0f;
    }
}

void ShotPip::process(double delta) {
    auto f = [delta](float k) { return engine::ease_factor(k, delta); };
    if (spent) {
        scale = engine::lerpf(scale, 0.2f, f(0.2f));
        color = color.lerp(engine::Color::black(), f(0.2f));
    } else if (is_last_shot) {
        shake_clock += delta;
        scale = engine::lerpf(scale, 0.4f, f(0.2f));
        static const engine::Color blink = *engine::Color::from_hex(LAST_SHOT_COLOR);
        // Each half second eases toward white for 0.25 s, then toward red for 0.25 s.
        bool red = std::fmod(shake_clock, 0.5) > 0.25;
        color = color.lerp(red ? blink : engine::Color::white(), f(0.15f));
        // 24 radians a second is about 3.8 swings a second, 2.5 units to either side.
        offset_x = static_cast<float>(std::sin(24.0 * shake_clock) * 2.5);
        shadow_offset_x = offset_x;
    } else {
        scale = engine::lerpf(scale, 0.4f, f(0.2f));
        color = color.lerp(engine::Color::white(), f(0.2f));
        offset_x = engine::lerpf(offset_x, 0.0f, f(0.3f));
        shadow_offset_x = offset_x;
    }
}

}  // namespace game
