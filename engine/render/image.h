#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top. What PNG files load into, what textures are
// made from and what frames and render targets read back as.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Image {
public:
    Image() = default;
    /// A `width` x `height` picture filled with `fill`.
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    /// Reads a PNG (or any format SDL_image knows); nothing and a log line when it cannot.
    static std::optional<Image> load(const std::filesystem::path& path);
    /// Writes a PNG; false and a log line on failure.
    bool save_png(const std::filesystem::path& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool is_empty() const { return width_ == 0 || height_ == 0; }
    uint8_t* data() { return pixels_.data(); }
    const uint8_t* data() const { return pixels_.data(); }

    /// The pixel at (x, y); transparent black outside the picture.
    Color get_pixel(int x, int y) const;
    void set_pixel(int x, int y, Color color);
    /// Mirrors the rows (GL reads the bottom row first).
    void flip_vertically();

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
