#pragma once
// A headless window and renderer shared by the drawing tests, with helpers to look at pixels.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine::testing {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int W = 128;
    static constexpr int H = 96;

    static void SetUpTestSuite() {
        if (!window_) window_ = Window::open({"render test", W, H, /*headless=*/true});
    }
    void SetUp() override {
        ASSERT_NE(window_, nullptr) << "no offscreen GL context";
        window_->make_current();  // another test may have opened and closed its own window
        renderer = std::make_unique<Renderer>();
    }
    void TearDown() override { renderer.reset(); }

    /// Starts a frame on the window, cleared to `background`.
    void begin(Color background = Color(0, 0, 0, 1)) { renderer->begin_frame(W, H, background); }
    Image frame() { return renderer->read_pixels(); }

    static ::testing::AssertionResult near(Color got, Color want, float tolerance = 0.02f) {
        float d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                            std::abs(got.b - want.b), std::abs(got.a - want.a)});
        if (d <= tolerance) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "got " << got.to_hex() << " (a=" << got.a << "), want " << want.to_hex()
               << " (a=" << want.a << ")";
    }

    std::unique_ptr<Renderer> renderer;
    static inline std::unique_ptr<Window> window_;
};

}  // namespace engine::testing
