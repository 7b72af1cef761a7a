/*
 * Draws the shared particle pictures pixel by pixel into images, turns them into textures and
 * keeps them for all effects. Requests for a shared picture or the additive material first pass
 * through `ensure`, which rebuilds the set when the window's context id differs from the stored
 * one. Stars, medals and own materials are made anew on each call, so callers keep the result. The
 * shape formulas work in -1..1 coordinates, whatever the picture's size.
 */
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
            // Sampling at pixel centres keeps the picture symmetric: with a width of 24, u runs
            // from -0.958 to 0.958.
            float u = (x + 0.5f) / width * 2.0f - 1.0f;
            float v = (y + 0.5f) / height * 2.0f - 1.0f;
            image.set_pixel(x, y, Color(1, 1, 1, std::clamp(alpha(u, v), 0.0f, 1.0f)));
        }
    return engine::Texture::from_image(image);
}

// Eases from 0 at `edge0` to 1 at `edge1` with flat ends; the edges must differ, as their distance
// is the divisor.
float smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

EffectTextures& EffectTextures::get() {
    static EffectTextures textures;
    return textures;
}

bool EffectTextures::ensure() {
    engine::Renderer* renderer = engine::Renderer::current();
    if (!renderer) return false;
    uint64_t context = engine::Window::current_context_id();
    if (context_ == context) return true;
    // Stored before the drawing, so the set is built once per context.
    context_ = context;
    auto at = [this](ParticleShape s) -> engine::TexturePtr& {
        return particles_[static_cast<size_t>(s)];
    };
    at(ParticleShape::DOT) = draw_alpha(24, 24, [](float u, float v) {
        return 1.0f - smooth(0.55f, 1.0f, std::sqrt(u * u + v * v));
    });
    at(ParticleShape::GLOW) = draw_alpha(48, 48, [](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        // In the corners d reaches about 1.4; the max keeps the base from going negative, for
        // which a fractional power gives NaN.
        return std::pow(std::max(0.0f, 1.0f - d), 2.2f);
    });
    at(ParticleShape::STREAK) = draw_alpha(40, 8, [](float u, float v) {
        float along = 1.0f - std::abs(u);
        // Full strength along the middle up to |u| = 0.375, where 0.625 * 1.6 = 1, then a linear
        // fall to the tips.
        return std::min(1.0f, along * 1.6f) * (1.0f - smooth(0.2f, 1.0f, std::abs(v)));
    });
    at(ParticleShape::STAR) = renderer->load_texture("effects/star_particle.png");
    at(ParticleShape::SQUARE) = draw_alpha(10, 14, [](float u, float v) {
        return (1.0f - smooth(0.8f, 1.0f, std::abs(u))) * (1.0f - smooth(0.85f, 1.0f, std::abs(v)));
    });
    additive_ = renderer->new_material("glow");
    if (additive_) additive_->set_blend_mode(engine::BlendMode::ADD);
    return true;
}

namespace {

/// How far (u, v) lies inside a star of `points` points around the origin: 1 at its centre, 0
/// on its outline, below 0 outside.
float star_depth(float u, float v, int points, float outer, float inner) {
    float r = std::sqrt(u * u + v * v);
    float sector = engine::TAU / static_cast<float>(points);
    // `atan2` gives at least -PI, so adding 2.5 PI keeps the argument positive and `fmod` never
    // returns a negative remainder.
    float a = std::fmod(std::atan2(v, u) + engine::PI * 2.5f, sector) / sector;  // 0..1
    // The edge is `outer` at both ends of a sector and `inner` halfway, which makes one notch
    // between two points.
    float edge = inner + (outer - inner) * std::abs(a * 2.0f - 1.0f);
    return 1.0f - r / edge;
}

/// A picture drawn pixel by pixel by `shade(u, v)` over -1..1 on both axes.
template <class F>
engine::TexturePtr draw_color(int size, F shade) {
    engine::Image image(size, size, Color(0, 0, 0, 0));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.set_pixel(
                x, y, shade((x + 0.5f) / size * 2.0f - 1.0f, (y + 0.5f) / size * 2.0f - 1.0f));
    return engine::Texture::from_image(image);
}

}  // namespace

engine::TexturePtr EffectTextures::draw_star(int size, int points, Color color) {
    // One pixel's width in -1..1 units, 0.03125 for a size of 64; it softens the outline.
    float feather = 2.0f / static_cast<float>(size);
    return draw_color(size, [=](float u, float v) {
        float depth = star_depth(u, -v, points, 0.95f, 0.42f);
        float body = std::clamp(depth / feather + 0.5f, 0.0f, 1.0f);
        float glow = std::pow(std::max(0.0f, 1.0f - std::sqrt(u * u + v * v)), 2.0f) * 0.35f;
        // Outside the star the depth is negative, so the glow keeps the plain colour; the
        // whitening stops at 0.6, reached at depth 0.75.
        Color c = color.lerp(Color::white(), std::clamp(depth * 0.8f, 0.0f, 0.6f));
        float a = std::max(body, glow);
        return c.with_alpha(a * color.a);
    });
}

engine::TexturePtr EffectTextures::draw_medal(int size, Color color) {
    float feather = 2.0f / static_cast<float>(size);
    bool hollow = color.a < 1.0f;
    return draw_color(size, [=](float u, float v) {
        float r = std::sqrt(u * u + v * v);
        float disc = std::clamp((0.95f - r) / feather, 0.0f, 1.0f);
        float rim = std::clamp((r - 0.78f) / feather, 0.0f, 1.0f);
        // The ring lies between radii 0.78 and 0.95; its own alpha replaces the colour's, which
        // serves only to choose this case.
        if (hollow) return color.with_alpha(disc * rim);
        float star = std::clamp(star_depth(u, -v, 5, 0.55f, 0.24f) / feather, 0.0f, 1.0f);
        Color face = color.lerp(Color(0, 0, 0), 0.12f * (u + v));
        // Rim and star share one highlight; taking the larger of the two keeps the blend within
        // 0..1.
        Color c = face.lerp(color.lerp(Color::white(), 0.45f), std::max(rim, star * 0.8f));
        return c.with_alpha(disc);
    });
}

engine::TexturePtr EffectTextures::particle(ParticleShape shape) {
    if (!ensure()) return nullptr;
    return particles_[static_cast<size_t>(shape)];
}

engine::MaterialPtr EffectTextures::additive() {
    if (!ensure()) return nullptr;
    return additive_;
}

// Bypasses `ensure` and shares nothing: each call makes a new material, so parameters set on one
// do not reach another.
engine::MaterialPtr EffectTextures::own_material(const char* shader) {
    engine::Renderer* renderer = engine::Renderer::current();
    return renderer ? renderer->new_material(shader) : nullptr;
}

}  // namespace game
