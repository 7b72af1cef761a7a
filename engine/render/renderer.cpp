/*
 * Collects triangles into a batch on the CPU and sends them to GL in one draw when something the
 * batch depends on changes. Draw methods call _begin to join or start a batch, then _color and
 * _push for vertices, then append indices offset by the base that _begin returned. Changing the
 * target, the clip polygon or the cleared area, or reading pixels, flushes first, so pending
 * triangles land where they were meant to. Targets nest as a stack, with each saved entry carrying
 * its own clip polygon.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "engine/core/log.h"
#include "engine/io/content_folder.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"

namespace engine {

namespace {

Renderer* current_renderer = nullptr;

// Batches are cut at this many vertices so one buffer upload stays reasonable.
constexpr size_t MAX_BATCH_VERTICES = 1 << 18;

// Flat shapes use this shader too: they sample the white texture, which leaves the vertex colour
// unchanged.
const char* DEFAULT_FRAGMENT = "void main() { FRAG_COLOR = texture(TEXTURE, UV) * COLOR; }\n";

void apply_blend(BlendMode mode) {
    switch (mode) {
        case BlendMode::MIX:
            // Alpha has its own source factor of ONE so that coverage adds up: 0.5 over 0.5 gives
            // 0.75, not 0.5. Over a transparent target, red at alpha 0.5 becomes (0.5, 0, 0, 0.5),
            // which is premultiplied colour, as targets hold.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::ADD:
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_SRC_ALPHA, GL_ONE);
            break;
        case BlendMode::MULTIPLY:
            // An opaque source scales what is there: 0.5 over 0.8 leaves 0.4. The destination's
            // alpha is not changed.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        case BlendMode::PREMULTIPLIED:
            // The source colour already contains its alpha, so its factor is ONE; SRC_ALPHA here
            // would darken soft edges.
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

}  // namespace

Renderer* Renderer::current() {
    return current_renderer;
}

Renderer::Renderer() {
    context_ = Window::current_context_id();
    // The renderer that was current is remembered, so nested lifetimes work like a stack: the
    // destructor puts it back.
    previous_current_ = current_renderer;
    current_renderer = this;
    if (context_ == 0) {
        Log::error("The renderer needs an open window");
        return;
    }
    const uint8_t white[4] = {255, 255, 255, 255};
    // Drawing without a texture uses this single white pixel, so shapes and pictures go through
    // the same shaders and vertex format.
    white_ = Texture::create(1, 1, white);
    // Bound for sampler parameters that have no texture set.
    transparent_ = Texture::create(1, 1, nullptr);
    default_shader_ = Shader::from_source(DEFAULT_FRAGMENT, "default");

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array must be bound first: it records the index buffer binding and, through the
    // pointer calls, which buffer and layout each attribute reads.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so a byte of 255 reaches the shader as 1.0 and a colour takes four bytes per
    // vertex.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    verts_.reserve(4096);
    indices_.reserve(8192);
}

Renderer::~Renderer() {
    if (current_renderer == this) current_renderer = previous_current_;
    // Buffers are deleted only while the context that made them is current.
    if (context_ != 0 && context_ == Window::current_context_id()) {
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
    }
}

// --- frames and targets ------------------------------------------------------------------------

void Renderer::begin_frame(int width, int height, Color clear_color) {
    // Starts from a known state: any targets still pushed are dropped, and transform, tint,
    // material, blend and clips return to their defaults.
    stats_ = {};
    targets_.clear();
    // A null target stands for the window, whose size comes from the caller.
    target_ = {nullptr, width, height, {}};
    transform_ = {};
    modulate_ = Color::white();
    material_.reset();
    blend_ = BlendMode::MIX;
    clip_.reset();
    clip_polygon_.clear();
    occluders_.clear();
    // Comes after the clip polygon is cleared, because binding also sets the stencil test from it,
    // and before the clear, which acts on the bound framebuffer.
    bind_target(target_);
    clear(clear_color);
}

void Renderer::end_frame() {
    flush();
}

void Renderer::push_target(RenderTarget& target, std::optional<Color> clear_color) {
    // Pending triangles belong to the old target and must be drawn before another framebuffer is
    // bound.
    flush();
    // The polygon travels with the saved target, and the new one starts without it. Transform,
    // tint, material, blend and rectangle clip are not saved; they carry over in both directions.
    target_.clip_polygon = clip_polygon_;
    targets_.push_back(target_);
    target_ = {&target, target.width(), target.height(), {}};
    clip_polygon_.clear();
    bind_target(target_);
    if (clear_color) clear(*clear_color);
}

void Renderer::pop_target() {
    if (targets_.empty()) {
        Log::warn("pop_target without a matching push_target");
        return;
    }
    // Draws what is left for the inner target while it is still bound.
    flush();
    target_ = targets_.back();
    targets_.pop_back();
    clip_polygon_ = target_.clip_polygon;  // still in that framebuffer's stencil
    bind_target(target_);
}

void Renderer::bind_target(const TargetState& state) {
    // Framebuffer 0 is the window's own.
    glBindFramebuffer(GL_FRAMEBUFFER, state.target ? state.target->framebuffer() : 0);
    glViewport(0, 0, state.width, state.height);
    apply_stencil_test();
}

void Renderer::apply_stencil_test() {
    if (clip_polygon_.empty()) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // With a write mask of 0, ordinary drawing can't alter the stored shape. The test passes where
    // the lowest bit is 1, which is inside the polygon.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::set_clip_polygon(std::span<const Vec2> polygon) {
    // Setting the same polygon again costs nothing: the batch goes on and the stencil is not
    // redrawn.
    if (std::equal(polygon.begin(), polygon.end(), clip_polygon_.begin(), clip_polygon_.end()))
        return;
    // Triangles already queued were drawn under the old clip, so they go out before it changes.
    flush();
    clip_polygon_.assign(polygon.begin(), polygon.end());
    // Fewer than three points enclose no area and turn polygon clipping off.
    if (clip_polygon_.size() < 3) {
        clip_polygon_.clear();
        apply_stencil_test();
        return;
    }
    // A fan from the first point flips the stencil bit once per covering triangle: the bit ends
    // set exactly inside the polygon, convex or not.
    glEnable(GL_STENCIL_TEST);
    // glClear obeys both the stencil write mask and the scissor, so the mask is opened and the
    // scissor turned off before clearing.
    glStencilMask(1);
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, 0, 1);
    // The third operation applies when the pixel passes, so each covering triangle inverts the
    // bit: covered once it is 1, covered twice it is back to 0.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    // The fan must mark the stencil without showing in the picture.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Transform2D saved_transform = transform_;
    // Moving the material out leaves none set, so the default shader draws the fan. Transform and
    // rectangle clip are reset too: the points are in target pixels and the whole polygon has to
    // be marked, whatever the caller has set.
    MaterialPtr saved_material = std::move(material_);
    std::optional<Rect2> saved_clip = clip_;
    transform_ = {};
    clip_.reset();
    // A polygon of n points fans into n - 2 triangles: 5 points give 9 indices, for 0-1-2, 0-2-3
    // and 0-3-4.
    uint32_t base = _begin(nullptr, clip_polygon_.size(), (clip_polygon_.size() - 2) * 3);
    for (Vec2 p : clip_polygon_) _push(p, {}, 0xffffffffu);
    for (uint32_t i = 1; i + 1 < clip_polygon_.size(); ++i)
        indices_.insert(indices_.end(), {base, base + i, base + i + 1});
    // The fan has to reach GL now, while the inverting stencil operation and the closed colour
    // mask are in force.
    flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    transform_ = saved_transform;
    material_ = std::move(saved_material);
    clip_ = saved_clip;
    apply_stencil_test();
}

void Renderer::set_occluders(std::span<const Rect2> rects) {
    occluders_.assign(rects.begin(), rects.end());
    // Notes how deep the target stack was, which ties the rectangles to the target they were given
    // for.
    occluders_depth_ = targets_.size();
}

void Renderer::clear(Color color) {
    // Without this, triangles queued before the clear would be drawn after it and show on top.
    flush();
    glDisable(GL_SCISSOR_TEST);
    // Render targets hold premultiplied colour.
    float a = color.a;
    // A target cleared to red at alpha 0.5 stores (0.5, 0, 0, 0.5).
    if (target_.target)
        glClearColor(color.r * a, color.g * a, color.b * a, a);
    else
        glClearColor(color.r, color.g, color.b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

Vec2 Renderer::target_size() const {
    return {static_cast<float>(target_.width), static_cast<float>(target_.height)};
}

Image Renderer::read_pixels() {
    // Queued triangles are part of the picture, so they are drawn before it is read.
    flush();
    Image image(target_.width, target_.height);
    if (image.is_empty()) return image;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target_.width, target_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    uint8_t* p = image.data();
    size_t count = static_cast<size_t>(target_.width) * target_.height;
    if (target_.target) {
        // Targets are drawn upside down so that their texture rows run from the top; their
        // colour is premultiplied.
        for (size_t i = 0; i < count; ++i, p += 4) {
            // At alpha 0 there is no colour to recover, and at 255 the stored value is already the
            // plain one.
            if (p[3] == 0 || p[3] == 255) continue;
            // Divides alpha back out with rounding: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
            // 128. The cap handles colour brighter than its alpha, which additive blending can
            // leave.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<uint8_t>(std::min(255, (p[c] * 255 + p[3] / 2) / p[3]));
        }
    } else {
        // The window's rows arrive bottom first and are turned over; its alpha is then set to
        // opaque.
        image.flip_vertically();
        for (size_t i = 0; i < count; ++i, p += 4) p[3] = 255;
    }
    return image;
}

Image Renderer::read_pixels(RenderTarget& target) {
    // Passing no clear colour keeps the target's content, which is the thing being read.
    push_target(target, std::nullopt);
    Image image = read_pixels();
    pop_target();
    return image;
}

// --- batching ----------------------------------------------------------------------------------

uint32_t Renderer::_begin(const Texture* texture, size_t vertex_count, size_t index_count) {
    // Joins the current batch or starts a new one, and returns the index of the caller's first
    // vertex. Call it before _color, which depends on the batch's blend mode, and before pushing
    // vertices.
    if (!texture) texture = white_.get();
    BlendMode blend = blend_;
    // An explicit blend mode wins, then the material's, and a premultiplied texture decides only
    // when both leave MIX.
    if (blend == BlendMode::MIX && material_) blend = material_->blend_mode();
    if (blend == BlendMode::MIX && texture->is_premultiplied()) blend = BlendMode::PREMULTIPLIED;
    BatchKey key{texture, material_.get(), blend, clip_};
    // A batch also ends when it would pass 1 << 18 = 262144 vertices. The flush empties the
    // arrays, so the base returned below is then 0.
    if (!(key == batch_) || verts_.size() + vertex_count > MAX_BATCH_VERTICES) {
        flush();
        batch_ = key;
        // The key holds a raw pointer; this copy keeps the material alive until the flush, which
        // is also when its parameters are read.
        batch_material_ = material_;
    }
    indices_.reserve(indices_.size() + index_count);
    return static_cast<uint32_t>(verts_.size());
}

uint32_t Renderer::_color(Color c) const {
    c = c * modulate_;
    // The tint is applied first so that its alpha is included: white at alpha 0.5 becomes 0.5 in
    // all four channels.
    if (batch_.blend == BlendMode::PREMULTIPLIED) c = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
    return pack_color(c);
}

void Renderer::flush() {
    // Nothing to draw; stray vertices without indices are dropped so they don't shift the next
    // batch.
    if (indices_.empty() || !batch_.texture) {
        verts_.clear();
        indices_.clear();
        return;
    }
    const ShaderMaterial* material = batch_material_.get();
    // A material without a loaded shader falls back to the default one.
    const Shader* shader =
        material && material->shader() ? material->shader().get() : default_shader_.get();
    if (!shader) {
        verts_.clear();
        indices_.clear();
        return;
    }
    glUseProgram(shader->program());

    float w = static_cast<float>(target_.width), h = static_cast<float>(target_.height);
    bool flipped = target_.target != nullptr;
    // Column-major, mapping pixels to -1..1. With a width of 1280, x = 0 goes to -1 and x = 1280
    // to 1. In the window y = 0 goes to 1, the top; in a target it goes to -1, so the texture's
    // first row is the top one.
    float projection[16] = {2.0f / w, 0, 0, 0, 0,  flipped ? 2.0f / h : -2.0f / h, 0, 0,
                            0,        0, 1, 0, -1, flipped ? -1.0f : 1.0f,         0, 1};
    // A location below 0 means that the shader does not use the uniform.
    if (shader->projection_location() >= 0)
        glUniformMatrix4fv(shader->projection_location(), 1, GL_FALSE, projection);
    if (shader->time_location() >= 0) glUniform1f(shader->time_location(), time_);
    if (shader->screen_size_location() >= 0) glUniform2f(shader->screen_size_location(), w, h);
    if (shader->texture_location() >= 0) glUniform1i(shader->texture_location(), 0);
    if (shader->texture_pixel_size_location() >= 0)
        glUniform2f(shader->texture_pixel_size_location(), 1.0f / batch_.texture->width(),
                    1.0f / batch_.texture->height());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, batch_.texture->gl_id());
    // Unit 0 holds the batch's texture, so the material's samplers count up from 1.
    int unit = 1;
    apply_material(*shader, material, unit);
    glActiveTexture(GL_TEXTURE0);

    apply_blend(batch_.blend);
    if (batch_.clip) {
        const Rect2& r = *batch_.clip;
        // Rounds outwards, so partly covered pixels are kept: 10.4 to 20.2 becomes 10 to 21, a
        // width of 11.
        int x = static_cast<int>(std::floor(r.position.x));
        int y = static_cast<int>(std::floor(r.position.y));
        int x2 = static_cast<int>(std::ceil(r.end().x));
        int y2 = static_cast<int>(std::ceil(r.end().y));
        // GL measures the scissor from the bottom. In a window 720 high, a clip from y = 100 to
        // 200 starts at 720 - 200 = 520; in a flipped target it starts at 100.
        int gl_y = flipped ? y : target_.height - y2;
        glEnable(GL_SCISSOR_TEST);
        // GL rejects negative sizes, so an inverted rectangle becomes an empty one.
        glScissor(x, gl_y, std::max(0, x2 - x), std::max(0, y2 - y));
    } else {
        glDisable(GL_SCISSOR_TEST);
    }

    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t vbytes = verts_.size() * sizeof(Vertex);
    // Capacity at least doubles when it grows and never shrinks, so the size settles after a few
    // large batches.
    if (vbytes > vbo_capacity_) vbo_capacity_ = std::max(vbytes, vbo_capacity_ * 2);
    // Orphaning: a fresh store each flush, so the driver never waits on the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbo_capacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), verts_.data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    size_t ibytes = indices_.size() * sizeof(uint32_t);
    if (ibytes > ibo_capacity_) ibo_capacity_ = std::max(ibytes, ibo_capacity_ * 2);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibo_capacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), indices_.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_INT, nullptr);

    stats_.draw_calls += 1;
    stats_.vertices += static_cast<int>(verts_.size());
    verts_.clear();
    indices_.clear();
}

void Renderer::apply_material(const Shader& shader, const ShaderMaterial* material, int& unit) {
    // Every parameter is written at each flush: a value left unset goes back to the shader's
    // default rather than keeping what another material of the same shader set.
    for (const Shader::Uniform& u : shader.parameters()) {
        // Stays null when there is no material or the name was never set; the default is used
        // then.
        const ShaderParameter* value = material ? material->get_shader_parameter(u.name) : nullptr;
        if (u.is_sampler()) {
            const TexturePtr* tex = value ? std::get_if<TexturePtr>(value) : nullptr;
            const Texture* t = tex && *tex ? tex->get() : transparent_.get();
            glActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, t->gl_id());
            glUniform1i(u.location, unit);
            ++unit;
            continue;
        }
        float f[16];
        // Starting from the defaults means a shorter value replaces just its own components: a
        // Vec2 given to a vec4 leaves z and w at their defaults.
        std::copy(std::begin(u.default_floats), std::end(u.default_floats), f);
        int i = u.default_ints[0];
        if (value) {
            // Numbers fill both the float and the int form, so either kind can feed either
            // uniform: 2.7 given to an int uniform arrives as 2.
            if (auto* v = std::get_if<float>(value)) f[0] = *v, i = static_cast<int>(*v);
            if (auto* v = std::get_if<int>(value)) f[0] = static_cast<float>(*v), i = *v;
            if (auto* v = std::get_if<bool>(value)) f[0] = *v ? 1.0f : 0.0f, i = *v ? 1 : 0;
            if (auto* v = std::get_if<Vec2>(value)) f[0] = v->x, f[1] = v->y;
            if (auto* v = std::get_if<Vec3>(value)) f[0] = v->x, f[1] = v->y, f[2] = v->z;
            if (auto* v = std::get_if<Color>(value))
                f[0] = v->r, f[1] = v->g, f[2] = v->b, f[3] = v->a;
            if (auto* v = std::get_if<Basis>(value)) {
                // The basis vectors are written as the matrix's columns, the order
                // glUniformMatrix3fv expects without transposing.
                const Vec3 cols[3] = {v->x, v->y, v->z};
                for (int c = 0; c < 3; ++c)
                    f[c * 3] = cols[c].x, f[c * 3 + 1] = cols[c].y, f[c * 3 + 2] = cols[c].z;
            }
        }
        // The shader's declared type picks the call, not the type of the value that was set.
        switch (u.type) {
            case GL_FLOAT:
                glUniform1f(u.location, f[0]);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(u.location, f[0], f[1]);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(u.location, f[0], f[1], f[2]);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(u.location, f[0], f[1], f[2], f[3]);
                break;
            case GL_FLOAT_MAT3:
                glUniformMatrix3fv(u.location, 1, GL_FALSE, f);
                break;
            case GL_INT:
            case GL_BOOL:
                glUniform1i(u.location, i);
                break;
            default:
                break;
        }
    }
}

// --- textured quads ----------------------------------------------------------------------------

void Renderer::draw_texture_rect(const Texture* texture, const Rect2& dest,
                                 std::optional<Rect2> src, Color color) {
    Vec2 uv0{0, 0}, uv1{1, 1};
    if (texture && src) {
        // The source rectangle is in texels: in a texture 64 wide, x from 16 to 32 becomes u from
        // 0.25 to 0.5. Without a source the whole texture is used.
        Vec2 inv{1.0f / texture->width(), 1.0f / texture->height()};
        uv0 = src->position * inv;
        uv1 = src->end() * inv;
    }
    const Vec2 corners[4] = {dest.position,
                             {dest.end().x, dest.position.y},
                             dest.end(),
                             {dest.position.x, dest.end().y}};
    const Vec2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    draw_quad(texture, corners, uvs, color);
}

void Renderer::draw_quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                         Color color) {
    // Corners go round the quad in order, and the two triangles share the diagonal from corner 0
    // to corner 2. With a base of 4 the indices are 4, 5, 6, 4, 6, 7.
    uint32_t base = _begin(texture, 4, 6);
    uint32_t c = _color(color);
    for (int i = 0; i < 4; ++i) _push(corners[i], uvs[i], c);
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Renderer::draw_triangles(const Texture* texture, std::span<const Vertex> vertices,
                              std::span<const uint32_t> indices) {
    uint32_t base = _begin(texture, vertices.size(), indices.size());
    // With a white tint and no premultiplying the packed colours are already final, so unpacking
    // and repacking them is skipped.
    bool tinted = !(modulate_ == Color::white()) || batch_.blend == BlendMode::PREMULTIPLIED;
    for (const Vertex& v : vertices) {
        uint32_t color = v.color;
        if (tinted) {
            // Red is in the lowest byte and alpha in the highest: 0x800000ff is red 255 with alpha
            // 128.
            Color c = Color::from_rgba8(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff,
                                        color >> 24);
            color = _color(c);
        }
        _push(v.position, v.uv, color);
    }
    // The caller's indices count from 0 and are shifted to where these vertices sit in the batch.
    for (uint32_t i : indices) indices_.push_back(base + i);
}

void Renderer::draw_fullscreen_quad(const MaterialPtr& material, Color color) {
    // State is swapped for one quad and put back without a flush, because _begin has already
    // stored the material and clip in the batch and the corners were transformed on pushing.
    Transform2D saved_transform = transform_;
    MaterialPtr saved_material = material_;
    std::optional<Rect2> saved_clip = clip_;
    transform_ = {};
    material_ = material;
    clip_.reset();
    draw_texture_rect(nullptr, Rect2({0, 0}, target_size()), std::nullopt, color);
    transform_ = saved_transform;
    material_ = std::move(saved_material);
    clip_ = saved_clip;
}

// --- resources ---------------------------------------------------------------------------------

TexturePtr Renderer::load_texture(const std::string& path) {
    // Cached under the path as given, so two spellings of one file load twice. Relative paths
    // start at the content folder.
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    std::filesystem::path p(path);
    if (p.is_relative()) p = ContentFolder::path() / p;
    TexturePtr t = Texture::load(p);
    textures_[path] = t;  // a failure is remembered too: one log line, not one per frame
    return t;
}

ShaderPtr Renderer::load_shader(const std::string& name) {
    auto it = shaders_.find(name);
    if (it != shaders_.end()) return it->second;
    ShaderPtr s = Shader::load(ContentFolder::path() / "shaders" / (name + ".glsl"));
    // A null result is stored as well, so a shader that failed is not read again.
    shaders_[name] = s;
    return s;
}

MaterialPtr Renderer::new_material(const std::string& name) {
    // Each call makes a separate material over the cached shader; null when the shader did not
    // load.
    ShaderPtr s = load_shader(name);
    return s ? ShaderMaterial::make(std::move(s)) : nullptr;
}

}  // namespace engine
