#pragma once
// The batching 2D renderer. Everything drawn goes into one streamed vertex buffer; a draw call
// is issued only when the texture, material, blend mode or clip rectangle changes (or at the
// end of the frame), so 2,000 sprites of one texture are one call.
//
// Coordinates: pixels, y down, (0, 0) at the top-left of the current target. The current
// transform (a node's canvas transform) and modulate colour apply to every shape on the CPU.
// Shapes have anti-aliased edges: a one-pixel feathered fringe whose alpha falls to zero.
//
//   renderer.begin_frame(1280, 720, Color::black());
//   renderer.set_transform(Transform2D::make({100, 100}, 0.3f, {2, 2}));
//   renderer.draw_circle({0, 0}, 20, Color(1, 0, 0));
//   renderer.draw_texture_rect(atlas.get(), {10, 10, 8, 12}, Rect2{0, 0, 8, 12}, white);
//   renderer.end_frame();

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend_mode.h"
#include "engine/render/image.h"
#include "engine/render/shader.h"
#include "engine/render/shader_material.h"
#include "engine/render/texture.h"
#include "engine/render/vertex.h"

namespace engine {

class RenderTarget;

/// Radii of a rounded rectangle's corners, clockwise from the top-left.
struct CornerRadii {
    float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
    constexpr CornerRadii() = default;
    constexpr CornerRadii(float all)
        : top_left(all), top_right(all), bottom_right(all), bottom_left(all) {}  // NOLINT
    constexpr CornerRadii(float tl, float tr, float br, float bl)
        : top_left(tl), top_right(tr), bottom_right(br), bottom_left(bl) {}
};

class Renderer {
public:
    struct Stats {
        int draw_calls = 0;
        int vertices = 0;
    };

    /// Needs a current GL context (an open Window).
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer of this program (the most recently made one that still exists).
    static Renderer* current();

    // --- frames and targets ----------------------------------------------------------------------
    /// Starts drawing into the window's framebuffer of `width` x `height`, cleared to `clear`.
    void begin_frame(int width, int height, Color clear);
    /// Sends everything still batched to the GPU.
    void end_frame();
    /// Draws into `target` until the matching `pop_target`; clears it first when asked.
    void push_target(RenderTarget& target, std::optional<Color> clear = Color(0, 0, 0, 0));
    void pop_target();
    /// Fills the whole current target (ignores the clip rectangle).
    void clear(Color color);
    Vec2 target_size() const;
    /// The current target's pixels, top row first. A render target reads back with straight
    /// (not premultiplied) alpha; the window's frame reads back opaque.
    Image read_pixels();
    /// The pixels of `target` as they are now (straight alpha), whatever is being drawn into.
    Image read_pixels(RenderTarget& target);

    // --- state -----------------------------------------------------------------------------------
    void set_transform(const Transform2D& transform) { transform_ = transform; }
    const Transform2D& transform() const { return transform_; }
    /// Multiplies every colour drawn from now on.
    void set_modulate(Color modulate) { modulate_ = modulate; }
    Color modulate() const { return modulate_; }
    /// The shader for what is drawn next; null for the plain textured one.
    void set_material(MaterialPtr material) { material_ = std::move(material); }
    const MaterialPtr& material() const { return material_; }
    /// Overrides the material's blend mode (MIX leaves it to the material).
    void set_blend_mode(BlendMode mode) { blend_ = mode; }
    /// Draws only inside `rect`, in target pixels; nothing for no clipping.
    void set_clip_rect(std::optional<Rect2> rect) { clip_ = rect; }
    const std::optional<Rect2>& clip_rect() const { return clip_; }
    /// Draws only inside `polygon` (any simple polygon, target pixels, hard edges) as well as
    /// inside the clip rectangle; an empty polygon ends polygon clipping.
    void set_clip_polygon(std::span<const Vec2> polygon);
    const std::vector<Vec2>& clip_polygon() const { return clip_polygon_; }
    /// Opaque rectangles (current target pixels) that will be drawn over what is drawn next:
    /// plain rectangles (no texture, no material, not turned) leave out the parts they hide. They
    /// hold for the current target only, until set again or the frame ends.
    void set_occluders(std::span<const Rect2> rects);
    /// Seconds given to shaders as TIME.
    void set_time(double seconds) { time_ = static_cast<float>(seconds); }

    // --- textured quads --------------------------------------------------------------------------
    /// Draws `src` (pixels of the texture; the whole texture when empty) stretched over `dest`.
    /// A null texture draws a plain rectangle (UV 0..1 across it, for shaders).
    void draw_texture_rect(const Texture* texture, const Rect2& dest,
                           std::optional<Rect2> src = std::nullopt, Color color = Color::white());
    void draw_texture_rect(const TexturePtr& texture, const Rect2& dest,
                           std::optional<Rect2> src = std::nullopt, Color color = Color::white()) {
        draw_texture_rect(texture.get(), dest, src, color);
    }
    /// Any four corners (clockwise from the top-left) with their UVs.
    void draw_quad(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                   Color color);
    /// Raw triangles in local coordinates; the transform and modulate still apply.
    void draw_triangles(const Texture* texture, std::span<const Vertex> vertices,
                        std::span<const uint32_t> indices);
    /// A quad over the whole target with UV 0..1, drawn with `material` whatever the transform.
    void draw_fullscreen_quad(const MaterialPtr& material, Color color = Color::white());

    // --- shapes ----------------------------------------------------------------------------------
    /// A filled axis-aligned rectangle with crisp edges (interface boxes sit on pixels).
    void draw_rect(const Rect2& rect, Color color);
    /// The outline drawn inside the rectangle.
    void draw_rect_outline(const Rect2& rect, Color color, float width = 1.0f);
    void draw_rounded_rect(const Rect2& rect, CornerRadii radii, Color color);
    void draw_rounded_rect_outline(const Rect2& rect, CornerRadii radii, Color color,
                                   float width = 1.0f);
    /// The rounded rectangle without `hole`, for a shape whose middle an opaque one drawn over it
    /// hides: every pixel it draws is the one draw_rounded_rect draws. The hole keeps at least
    /// the largest corner radius from each side of `rect`.
    void draw_rounded_frame(const Rect2& rect, CornerRadii radii, const Rect2& hole, Color color);
    void draw_circle(Vec2 center, float radius, Color color);
    /// The band between `inner_radius` and `outer_radius`.
    void draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color);
    /// A stroked arc from `start_angle` to `end_angle` (radians, clockwise on screen).
    void draw_arc(Vec2 center, float radius, float start_angle, float end_angle, float width,
                  Color color);
    /// A width of 0 or less draws a one-pixel line whatever the scale.
    void draw_line(Vec2 from, Vec2 to, Color color, float width = 1.0f);
    void draw_polyline(std::span<const Vec2> points, Color color, float width = 1.0f,
                       bool closed = false);
    /// One colour per point; the colour runs smoothly along the line between them.
    void draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                              float width = 1.0f, bool closed = false);
    /// Any simple polygon (convex or not).
    void draw_polygon(std::span<const Vec2> points, Color color);
    void draw_polygon_colors(std::span<const Vec2> points, std::span<const Color> colors);
    /// A simple polygon with texture coordinates (0..1) per point.
    void draw_textured_polygon(const Texture* texture, std::span<const Vec2> points,
                               std::span<const Vec2> uvs, Color color = Color::white());

    /// The number of points a circle of `radius` (local units) gets under the current transform.
    int circle_point_count(float radius) const;

    // --- resources -------------------------------------------------------------------------------
    /// A 1x1 white texture.
    const TexturePtr& white_texture() const { return white_; }
    /// A texture from a file (an absolute path, or relative to the content folder), loaded
    /// once; null and a log line when it cannot be read.
    TexturePtr load_texture(const std::string& path);
    /// The shader shaders/`name`.glsl of the content folder, compiled once; null when it does not
    /// compile.
    ShaderPtr load_shader(const std::string& name);
    /// A new material of the shader `name` (null when the shader is missing).
    MaterialPtr new_material(const std::string& name);

    /// Sends what is batched now; called by the renderer itself when state changes.
    void flush();
    Stats stats() const { return stats_; }

private:
    struct BatchKey {
        const Texture* texture = nullptr;
        const ShaderMaterial* material = nullptr;
        BlendMode blend = BlendMode::MIX;
        std::optional<Rect2> clip;
        bool operator==(const BatchKey&) const = default;
    };
    struct TargetState {
        RenderTarget* target = nullptr;  // null: the window
        int width = 0;
        int height = 0;
        std::vector<Vec2> clip_polygon;  // what its stencil holds
    };

    uint32_t _begin(const Texture* texture, size_t vertex_count, size_t index_count);
    uint32_t _color(Color c) const;
    float _pixel_size() const;
    /// Draws the target-pixel rectangle `rect` save what `occluders` hide.
    void draw_unhidden(const Rect2& rect, std::span<const Rect2> occluders, Color color);
    void _push(Vec2 local, Vec2 uv, uint32_t color) {
        verts_.push_back({transform_.xform(local), uv, color});
    }
    void bind_target(const TargetState& state);
    void apply_stencil_test();
    void apply_material(const Shader& shader, const ShaderMaterial* material, int& unit);
    /// With a `hole` (a convex outline round it), the middle is left out.
    void _fill(std::span<const Vec2> points, std::span<const Color> colors,
               std::span<const Vec2> uvs, const Texture* texture, bool convex,
               const Rect2* hole = nullptr);
    void _stroke(std::span<const Vec2> points, std::span<const Color> colors, float width,
                 bool closed);
    void rounded_path(const Rect2& rect, CornerRadii radii, std::vector<Vec2>& out) const;
    void arc_points(Vec2 center, float radius, float from, float to, int count,
                    std::vector<Vec2>& out) const;

    Transform2D transform_;
    Color modulate_ = Color::white();
    MaterialPtr material_;
    BlendMode blend_ = BlendMode::MIX;
    std::optional<Rect2> clip_;
    std::vector<Vec2> clip_polygon_;
    float time_ = 0.0f;
    std::vector<Rect2> occluders_;
    size_t occluders_depth_ = 0;  // the size of `targets_` while their target is current

    BatchKey batch_;
    MaterialPtr batch_material_;  // keeps the batched material alive until the flush
    std::vector<Vertex> verts_;
    std::vector<uint32_t> indices_;
    std::vector<TargetState> targets_;
    TargetState target_;

    uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    size_t vbo_capacity_ = 0, ibo_capacity_ = 0;
    ShaderPtr default_shader_;
    TexturePtr white_;
    TexturePtr transparent_;
    std::unordered_map<std::string, TexturePtr> textures_;
    std::unordered_map<std::string, ShaderPtr> shaders_;
    Stats stats_;
    uint64_t context_ = 0;
    Renderer* previous_current_ = nullptr;

    // Scratch space reused by the shape builders.
    std::vector<Vec2> scratch_points_;
    std::vector<Color> scratch_colors_;
};

}  // namespace engine
