/*
 * Draws a medal as a square picture centred on a point; the small and big versions differ only in
 * which picture list they hand to the shared helper.
 */
#include "game/progression/medal_look.h"

#include <algorithm>

#include "game/effects/effect_manager.h"

namespace game {

namespace {

void draw_from(engine::Renderer& renderer, const std::vector<engine::TexturePtr>& pictures,
               int medal, engine::Vec2 center, float size) {
    // Also guards the clamp below, whose upper bound would be -1 for an empty list.
    if (pictures.empty()) return;
    // With five pictures, medal 7 draws index 4 and medal -1 draws index 0.
    size_t index = static_cast<size_t>(std::clamp(medal, 0, static_cast<int>(pictures.size()) - 1));
    renderer.draw_texture_rect(pictures[index],
                               {center - engine::Vec2{size, size} * 0.5f, {size, size}});
}

}  // namespace

void MedalLook::draw_small(engine::Renderer& renderer, int medal, engine::Vec2 center, float size) {
    draw_from(renderer, EffectManager::get().medals_small(), medal, center, size);
}

void MedalLook::draw_big(engine::Renderer& renderer, int medal, engine::Vec2 center, float size) {
    draw_from(renderer, EffectManager::get().medals_big(), medal, center, size);
}

}  // namespace game
