#pragma once
// A picture on the GPU. Made from a file, from an Image or from raw RGBA pixels, and updated in
// place (a glyph atlas grows this way). Shared by everything that draws it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/math.h"

namespace engine {

class Image;

class Texture {
public:
    enum class Filter { LINEAR, NEAREST };

    /// A texture of `width` x `height` from 8-bit RGBA rows (top row first); `rgba` may be null
    /// for a transparent one. Null (and a log line) without a GL context or with a bad size.
    static std::shared_ptr<Texture> create(int width, int height, const uint8_t* rgba,
                                           Filter filter = Filter::LINEAR);
    static std::shared_ptr<Texture> from_image(const Image& image, Filter filter = Filter::LINEAR);
    /// Loads a PNG file; null and a log line when it cannot.
    static std::shared_ptr<Texture> load(const std::filesystem::path& path,
                                         Filter filter = Filter::LINEAR);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Replaces a region with 8-bit RGBA rows (top row first), `w` pixels per row.
    void update(int x, int y, int w, int h, const uint8_t* rgba);
    void set_filter(Filter filter);
    void set_repeat(bool repeat);

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    uint32_t gl_id() const { return id_; }
    /// The GL context the texture lives in; it is unusable once another one is current.
    uint64_t context_id() const { return context_; }
    /// Colours already multiplied by alpha (render targets are); drawn with a matching blend.
    bool is_premultiplied() const { return premultiplied_; }

private:
    friend class RenderTarget;
    Texture() = default;
    uint32_t id_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    uint64_t context_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
