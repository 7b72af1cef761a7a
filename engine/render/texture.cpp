/*
 * Creates, fills and configures 2D textures in GL. Loading goes from file to `Image` to
 * `create()`, which does the checks and allocation. Creation, updates and setting changes bind the
 * texture to the active unit and leave it bound, so code that relies on an earlier binding must
 * bind again.
 */
#include "engine/render/texture.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/window.h"

namespace engine {

std::shared_ptr<Texture> Texture::create(int width, int height, const uint8_t* rgba,
                                         Filter filter) {
    if (Window::current_context_id() == 0) {
        Log::error("No GL context for a %dx%d texture", width, height);
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
        Log::error("Bad texture size %dx%d", width, height);
        return nullptr;
    }
    std::shared_ptr<Texture> t(new Texture());
    t->width_ = width;
    t->height_ = height;
    t->context_ = Window::current_context_id();
    glGenTextures(1, &t->id_);
    glBindTexture(GL_TEXTURE_2D, t->id_);
    // Unpack settings are context-wide state that other code may have changed; these values mean
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Needed even for the default: GL's initial minifying filter expects mipmaps, and without them
    // the texture would be incomplete.
    t->set_filter(filter);
    if (!rgba) {
        // GL leaves the storage undefined; a new texture reads transparent.
        std::vector<uint8_t> zero(static_cast<size_t>(width) * height * 4, 0);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                        zero.data());
    }
    return t;
}

std::shared_ptr<Texture> Texture::from_image(const Image& image, Filter filter) {
    return create(image.width(), image.height(), image.data(), filter);
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& path, Filter filter) {
    std::optional<Image> image = Image::load(path);
    if (!image) return nullptr;
    return from_image(*image, filter);
}

Texture::~Texture() {
    // Texture ids are per context, so the id is deleted only while its own context is current.
    if (id_ && context_ == Window::current_context_id()) glDeleteTextures(1, &id_);
}

// A region that does not fit is rejected whole, not clipped. In a 64 pixel wide texture, x 60 with
// w 4 passes and w 5 is refused.
void Texture::update(int x, int y, int w, int h, const uint8_t* rgba) {
    if (!rgba || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width_ || y + h > height_) {
        Log::warn("Texture update %dx%d at (%d, %d) is outside the %dx%d texture", w, h, x, y,
                  width_, height_);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::set_filter(Filter filter) {
    // Neither choice uses mipmaps, which matches the single level uploaded.
    GLint f = filter == Filter::NEAREST ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

// Applies to both axes; new textures start clamped to the edge.
void Texture::set_repeat(bool repeat) {
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine
