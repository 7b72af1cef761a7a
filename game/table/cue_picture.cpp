/*
 * Paints a cue pixel by pixel into an image and keeps the resulting textures for reuse. Each
 * column gets one base colour and thickness from its place along the stick, each row within it
 * adds shading and a soft edge, and the emoji goes on last, over the finished wood.
 */
#include "game/table/cue_picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/window.h"
#include "game/table/ball_face.h"

namespace game {

using engine::Color;

namespace {

// Section borders as fractions of the length, from 0 at the butt to 1 at the tip; wood_at needs
// them in rising order.
constexpr float BUTT_END = 0.34f;
constexpr float WRAP_END = 0.44f;
constexpr float FERRULE_START = 0.965f;
constexpr float TIP_START = 0.985f;
const Color WRAP = Color::from_rgba8(172, 52, 48);
const Color SHAFT = Color::from_rgba8(226, 196, 150);
const Color SHAFT_END = Color::from_rgba8(240, 222, 190);
const Color FERRULE = Color::from_rgba8(245, 245, 240);
const Color TIP = Color::from_rgba8(70, 120, 210);

Color wood_at(const CueResource& cue, float t) {
    if (t < BUTT_END) return cue.main_color.with_alpha(1.0f);
    if (t < WRAP_END) return WRAP;
    if (t < FERRULE_START)
        return SHAFT.lerp(SHAFT_END, (t - WRAP_END) / (FERRULE_START - WRAP_END));
    return t < TIP_START ? FERRULE : TIP;
}

}  // namespace

engine::Image CuePicture::bake_image(const CueResource& cue) {
    engine::Image image(WIDTH, HEIGHT);
    const float mid = HEIGHT * 0.5f;
    for (int x = 0; x < WIDTH; ++x) {
        // Sampled at the pixel's centre. The half thickness shrinks from about 14 pixels at the
        // butt to about 5.8 at the tip.
        float t = (x + 0.5f) / WIDTH;
        // Thick at the butt, thin at the tip.
        float half = (0.44f - 0.26f * t) * HEIGHT;
        Color wood = wood_at(cue, t);
        for (int y = 0; y < HEIGHT; ++y) {
            float d = std::abs(y + 0.5f - mid);
            // Fades the edge over one pixel: a pixel centre exactly on the outline gets 0.5.
            float cover = std::clamp(half - d + 0.5f, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            // A light along the top of the stick gives it roundness.
            float shade = 1.0f - 0.35f * (y + 0.5f - (mid - half)) / (2.0f * half);
            // Shade runs from 1 at the top edge to 0.65 at the bottom. Above 0.8 the wood is
            // lightened, by up to 0.2; below it is darkened, by up to 0.15.
            Color c =
                wood.lightened(std::max(0.0f, shade - 0.8f)).darkened(0.8f - std::min(shade, 0.8f));
            image.set_pixel(x, y, c.with_alpha(cover));
        }
    }
    std::string emoji = BallFace::emoji_of(cue.texture);
    if (!emoji.empty()) {
        // Centred on the butt: the middle is at pixel 87, so the 32 pixel box starts at 71.
        BallFace::draw_emoji(image, emoji, static_cast<int>(WIDTH * BUTT_END * 0.5f) - HEIGHT / 2,
                             0, HEIGHT, HEIGHT, HEIGHT - 6.0f);
    }
    return image;
}

engine::TexturePtr CuePicture::texture(const CueResource& cue) {
    // Held for the window they were made in: the cue chooser's cards draw them every frame from
    // a short-lived handle, and a draw only queues its texture.
    static std::map<std::string, engine::TexturePtr> held;
    static uint64_t held_for = 0;
    uint64_t context = engine::Window::current_context_id();
    // A texture belongs to the window context it was made in, so a new context drops them all.
    if (context != held_for) {
        held.clear();
        held_for = context;
    }
    // The key holds the texture name and colour that the baking reads, so a cue changed in either
    // gets a new picture. A missing key yields an empty pointer, filled just below.
    engine::TexturePtr& texture = held[cue.id + "|" + cue.texture + "|" + cue.main_color.to_hex()];
    if (!texture) texture = engine::Texture::from_image(bake_image(cue));
    return texture;
}

}  // namespace game
