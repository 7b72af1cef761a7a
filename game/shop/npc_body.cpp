/*
 * Keeps the timers behind a figure's motion and turns them into one offset and two flags, for the
 * eyes and the mouth. Each frame advances them, and drawing hands the offset to the subclass.
 */
#include "game/shop/npc_body.h"

#include <cmath>

namespace game {

NpcBody::NpcBody(std::string name) : engine::Node2D(std::move(name)), random_(1) {}

void NpcBody::set_talk(int length) {
    if (length == 0) {
        talking = false;
        return;
    }
    talking = true;
    talk_timer = length * TALK_TIME_PER_CHAR;
    jump_height = 1.0f;
}

void NpcBody::jump() {
    jump_height = 1.0f;
    // With blinking switched off no timer would run to open the eyes again, so they are left
    // alone.
    if (!blink) return;
    blinking = true;
    forced_blink_timer = JUMP_BLINK_TIME;
}

void NpcBody::stop_bobbing(double time) {
    stop_bobbing_timer = time;
}

void NpcBody::_blink(double delta) {
    if (forced_blink_timer > 0.0) {
        forced_blink_timer -= delta;
        if (forced_blink_timer <= 0.0) blinking = false;
        return;
    }
    blink_timer -= delta;
    if (blink_timer > 0.0) return;
    if (blinking) {
        blinking = false;
        // A quick blink is never followed by another, so at most two come close together.
        bool again = !quick_blink && random_.randf() < 0.3f;
        quick_blink = again;
        blink_timer = again ? random_.randf_range(0.5f, 1.5f) : random_.randf_range(3.0f, 8.0f);
    } else {
        blinking = true;
        blink_timer = BLINK_TIME;
    }
}

void NpcBody::animate(double delta) {
    clock += talking ? 2.0 * delta : delta;
    if (stop_bobbing_timer > 0.0) {
        bob_factor += (0.0f - bob_factor) * 0.2f;
        stop_bobbing_timer -= delta;
    } else {
        bob_factor += (1.0f - bob_factor) * 0.2f;
    }
    float up =
        (BOB * static_cast<float>(std::sin(3.0 * clock)) + JUMP_HEIGHT * jump_height) * bob_factor;
    part_offset = {0.0f, -up};
    // The hop decays by a share of what is left; the cap at 1 makes a frame of 0.2 s or more, at
    // strength 5, end it at zero instead of going below.
    jump_height +=
        (0.0f - jump_height) * std::min(1.0f, static_cast<float>(delta) * wobble_strength);
    if (blink) _blink(delta);
    if (mouth_move && talking) {
        talk_timer -= delta;
        if (talk_timer <= 0.0) talking = false;
    }
}

void NpcBody::draw(engine::Renderer& r) {
    draw_body(r, part_offset);
}

}  // namespace game
