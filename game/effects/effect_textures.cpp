#include "game/effects/effect_textures.h"

#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using engine::Color;

/// A white picture whose alpha is `alpha(x, y)` over -1..1 on both axes.
template <class F>
engine::TexturePtr draw_alpha(int width, int height, F alpha) {
    engine::Image image(width, height, Color(1, 1, 1, 0));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            float u = (x + 0.5f) / width * 2.0f - 1.0f;
            float v = (y + 0.5f) / height * 2.0f - 1.0f;
            image.set_pixel(x, y, Color(1, 1, 1, std::clamp(alpha(u, v), 0.0f, 1.0f)));
        }
    return engine::Texture::from_image(image);
}

float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

EffectTextures& EffectTextures::get() {
    static EffectTextures textures;
    return textures;
}

bool EffectTextures::_ensure() {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return false;
    uint64_t context = engine::Window::current_context_id();
    if (_context == context) return true;
    _context = context;
    auto at = [this](ParticleShape s) -> engine::TexturePtr& {
        return _particles[static_cast<size_t>(s)];
    };
    at(ParticleShape::DOT) = draw_alpha(24, 24, [](float u, float v) {
        return 1.0f - smooth(0.55f, 1.0f, std::sqrt(u * u + v * v));
    });
    at(ParticleShape::GLOW) = draw_alpha(48, 48, [](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        return std::pow(std::max(0.0f, 1.0f - d), 2.2f);
    });
    at(ParticleShape::STREAK) = draw_alpha(40, 8, [](float u, float v) {
        float along = 1.0f - std::abs(u);
        return std::min(1.0f, along * 1.6f) * (1.0f - smooth(0.2f, 1.0f, std::abs(v)));
    });
    at(ParticleShape::STAR) = renderer->load_texture("effects/star_particle.png");
    at(ParticleShape::SQUARE) = draw_alpha(10, 14, [](float u, float v) {
        return (1.0f - smooth(0.8f, 1.0f, std::abs(u))) * (1.0f - smooth(0.85f, 1.0f, std::abs(v)));
    });
    _additive = renderer->new_material("glow");
    if (_additive) _additive->set_blend_mode(engine::BlendMode::ADD);
    return true;
}

engine::TexturePtr EffectTextures::particle(ParticleShape shape) {
    if (!_ensure()) return nullptr;
    return _particles[static_cast<size_t>(shape)];
}

engine::MaterialPtr EffectTextures::additive() {
    if (!_ensure()) return nullptr;
    return _additive;
}

engine::MaterialPtr EffectTextures::own_material(const char* shader) {
    engine::Renderer* renderer = engine::Renderer::current();
    return renderer ? renderer->new_material(shader) : nullptr;
}

}  // namespace game
