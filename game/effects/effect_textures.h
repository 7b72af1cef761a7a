#pragma once
// The pictures the effect scenes share, drawn once by code the first time a renderer asks for
// them: soft dots and glows, streaks, the star, and the material that draws light additively.
// Without a renderer (a headless test with no window) every picture is null and effects still
// run, unseen.

#include "engine/render/shader_material.h"
#include "engine/render/texture.h"
#include "game/effects/particle_look.h"

#include <array>
#include <cstdint>

namespace game {

class EffectTextures {
public:
    static EffectTextures& get();

    engine::TexturePtr particle(ParticleShape shape);
    /// Draws what uses it as light added to the picture under it.
    engine::MaterialPtr additive();
    /// A star of `points` points in `color`, `size` pixels across, with a soft glow around it:
    /// level sparks and the shop's rarity stars.
    static engine::TexturePtr draw_star(int size, int points, engine::Color color);
    /// A medal: a disc in `color` with a lighter rim and a star struck in its face; a hollow
    /// ring for a colour without alpha's full strength (the "no medal" slot).
    static engine::TexturePtr draw_medal(int size, engine::Color color);
    /// A material of `shader` of its own, for an effect whose parameters animate; null without a
    /// renderer or when the shader does not compile.
    static engine::MaterialPtr own_material(const char* shader);

private:
    bool ensure();
    std::array<engine::TexturePtr, 5> particles_;
    engine::MaterialPtr additive_;
    // Pictures belong to one GL context: a new window draws them anew.
    uint64_t context_ = 0;
};

}  // namespace game
