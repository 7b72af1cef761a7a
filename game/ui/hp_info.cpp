/*
 * Shows hit points as a pool of hearts that grows on demand and never shrinks; surplus hearts are
 * hidden and reused. Each call to show makes the missing hearts, places them, and then sets each
 * visible one full or broken. It also stores the index of the last full heart, which
 * get_lose_hp_position reads.
 */
#include "game/ui/hp_info.h"

#include "game/ui/heart.h"

#include <algorithm>

namespace game {

using engine::Vec2;

HpInfo::HpInfo() : engine::Node2D("HpInfo") {}

void HpInfo::show(int amount, int run_max_hp, bool instant) {
    const int max_hp = std::max(run_max_hp, amount);
    const int arc = position_in_arc ? run_max_hp : 0;
    make_hearts(std::max(max_hp, arc));
    if (position_in_arc)
        place_in_arc(arc);
    else
        place_in_row(max_hp);
    // With an amount of 0 this is -1: every visible heart breaks, and get_lose_hp_position falls
    // back to the row's own position.
    index = amount - 1;
    for (int i = 0; i < static_cast<int>(hearts.size()); ++i) {
        Heart& heart = *hearts[static_cast<size_t>(i)];
        heart.set_visible(i < max_hp);
        if (i >= max_hp) continue;
        if (i <= index)
            heart.show_full(instant);
        else
            heart.show_broken(instant);
    }
}

void HpInfo::hide_hp() {
    set_visible(false);
}

Vec2 HpInfo::get_lose_hp_position() const {
    if (index < 0 || index >= static_cast<int>(hearts.size())) return get_global_position();
    return hearts[static_cast<size_t>(index)]->get_global_position();
}

void HpInfo::make_hearts(int count) {
    while (static_cast<int>(hearts.size()) < count) hearts.push_back(&add_child<Heart>());
}

void HpInfo::place_in_row(int count) {
    // Centres the row on 0: four hearts have their middle at 1.5 and stand at -57, -19, 19 and 57.
    const float middle = 0.5f * static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i)
        hearts[static_cast<size_t>(i)]->set_position({SPACING * (i - middle), 0.0f});
}

void HpInfo::place_in_arc(int count) {
    if (count == 1) {
        // A lone heart has no spread to stand on: it stands straight below.
        hearts.front()->set_position({0.0f, ARC_RADIUS});
        return;
    }
    // Three hearts spread over 90 degrees, with turns of 45, 0 and -45. The division by count - 1
    // below is why a single heart returns early.
    const float spread = ARC_DEGREES_PER_HEART * count * engine::PI / 180.0f;
    for (int i = 0; i < count; ++i) {
        const float turn = spread / 2.0f - spread * i / static_cast<float>(count - 1);
        hearts[static_cast<size_t>(i)]->set_position(Vec2{0.0f, ARC_RADIUS}.rotated(turn));
    }
}

}  // namespace game
