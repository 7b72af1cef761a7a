#include "game/effects/crt_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/render/image.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace game {
namespace {

const engine::Color BACKGROUND(0.8f, 0.6f, 0.4f, 1.0f);

/// The overlay over a plain background, drawn by `draw` into a target of that size.
engine::Image overlaid(engine::Renderer& renderer, engine::RenderTarget& target,
                       const std::function<void()>& draw) {
    renderer.push_target(target, BACKGROUND);
    draw();
    engine::Image image = renderer.read_pixels();
    renderer.pop_target();
    return image;
}

TEST(CrtOverlay, DrawsTheSamePictureAsAPassOverTheWholeScreen) {
    auto window = engine::Window::open({"crt", 320, 240, /*headless=*/true});
    if (!window) GTEST_SKIP() << "no offscreen window here";
    engine::Renderer renderer;
    renderer.begin_frame(320, 240, engine::Color(0, 0, 0, 1));
    CrtOverlay overlay("Crt");
    ASSERT_TRUE(overlay.get_material());
    // Sizes even and odd, wide and tall.
    for (auto [width, height] : {std::pair{1280, 720}, {333, 101}, {90, 161}}) {
        auto target = engine::RenderTarget::create(width, height);
        ASSERT_TRUE(target);
        engine::Image whole = overlaid(renderer, *target, [&] {
            renderer.draw_fullscreen_quad(overlay.get_material(), overlay.get_color());
        });
        engine::Image parts = overlaid(renderer, *target, [&] { overlay.draw(renderer); });
        ASSERT_EQ(whole.width(), parts.width());
        ASSERT_EQ(whole.height(), parts.height());
        // Other triangles interpolate the UVs a rounding apart: a step of one at most.
        int off = 0;
        for (size_t i = 0; i < size_t(width) * height * 4; ++i)
            off = std::max(off, std::abs(whole.data()[i] - parts.data()[i]));
        EXPECT_LE(off, 1) << width << "x" << height;
        // Not a picture left as it was: the corners and the scan rows are darker.
        EXPECT_LT(parts.get_pixel(0, 1).r, parts.get_pixel(width / 2, height / 2 + 1).r);
        EXPECT_LT(parts.get_pixel(width / 2, height / 2 - height / 2 % 2).r,
                  parts.get_pixel(width / 2, height / 2 + 1 - height / 2 % 2).r);
    }
    renderer.end_frame();
}

TEST(CrtOverlay, LeavesAThirdOfTheScreenUndrawn) {
    double covered = 0.0;
    for (const engine::Rect2& part : CrtOverlay::darkened_parts(1280, 720))
        covered += part.size.x * part.size.y;
    EXPECT_LT(covered / (1280.0 * 720.0), 0.7);
    EXPECT_GT(covered / (1280.0 * 720.0), 0.5);  // every other row at least
    EXPECT_TRUE(CrtOverlay::darkened_parts(0, 720).empty());
}

}  // namespace
}  // namespace game
