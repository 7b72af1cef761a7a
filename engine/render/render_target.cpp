/*
 * Pairs a framebuffer with a colour texture and a stencil buffer of the same size. Creation and
 * resizing share _attach, which builds a new texture and checks the result with the driver. The GL
 * names belong to the context that was current at creation, so its id is kept for the destructor.
 */
#include "engine/render/render_target.h"

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/render/window.h"

namespace engine {

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height) {
    if (Window::current_context_id() == 0) {
        Log::error("No GL context for a %dx%d render target", width, height);
        return nullptr;
    }
    std::unique_ptr<RenderTarget> t(new RenderTarget());
    t->context_ = Window::current_context_id();
    glGenFramebuffers(1, &t->framebuffer_);
    // On failure the unique_ptr runs the destructor, which frees the framebuffer and any stencil
    // made so far.
    if (!t->_attach(width, height)) return nullptr;
    return t;
}

bool RenderTarget::_attach(int width, int height) {
    TexturePtr texture = Texture::create(width, height, nullptr);
    if (!texture) return false;
    // Tells the renderer to blend this texture without multiplying by alpha a second time.
    texture->premultiplied_ = true;
    GLint previous = 0;
    // The caller may be in the middle of drawing elsewhere, so its framebuffer is bound again
    // before any return below.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->gl_id(),
                           0);
    // A stencil for polygon clipping, sized with the picture.
    if (!stencil_) glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencil_);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Log::error("Render target %dx%d is incomplete (0x%x)", width, height, status);
        return false;
    }
    texture_ = std::move(texture);
    return true;
}

bool RenderTarget::resize(int width, int height) {
    if (width == this->width() && height == this->height()) return true;
    return _attach(width, height);
}

RenderTarget::~RenderTarget() {
    // GL names mean something only within their context; in another one the same numbers could
    // belong to unrelated objects.
    if (context_ != Window::current_context_id()) return;
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (stencil_) glDeleteRenderbuffers(1, &stencil_);
}

}  // namespace engine
