#pragma once
// Draws a scene tree through the renderer: installed as the tree's draw step.
//
// Each frame: the sub-viewports render their subtrees into their pictures, then the canvas
// layers draw in order of their number (the main canvas is layer 0 and follows the current
// camera), and within a layer the items draw by effective z-index, then in tree order. The
// interface's controls are canvas items too, so they draw through the same pass and layers.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class CanvasItem;
class Node;
class Renderer;
class RenderTarget;
class SceneTree;
class SubViewport;

class CanvasRenderer {
public:
    /// One item as drawn last frame, in draw order (later ones are on top).
    struct DrawnItem {
        Handle<CanvasItem> item;
        int layer;
        int z_index;
        Transform2D screen_transform;
    };

    /// Installs itself as `tree.draw`; uninstalls when destroyed.
    CanvasRenderer(Renderer& renderer, SceneTree& tree);
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    /// The window's size, kept by the tree so that what lays out by it (cameras) hears of a
    /// change even when no frame is drawn.
    void set_viewport_size(int width, int height);
    Vec2 get_viewport_size() const;
    Color get_clear_color() const { return clear_color_; }
    void set_clear_color(Color c) { clear_color_ = c; }

    /// Draws one frame of the whole tree into the window's framebuffer, or into `target` (of
    /// the viewport's size) when one is given: a frame laid out for another size than the
    /// window's.
    void draw_frame(RenderTarget* target = nullptr);
    /// Draws `root`'s subtree into the renderer's current target as one canvas seen through
    /// `view` (for pictures baked from a subtree).
    void draw_subtree(Node& root, const Transform2D& view = {});

    /// The items drawn last frame, bottom first: what the interface hit-tests against.
    const std::vector<DrawnItem>& drawn_items() const { return drawn_; }

    /// Runs after the tree is drawn and before the frame is shown (overlays, screenshots).
    std::function<void(Renderer&)> after_draw;

private:
    struct Entry {
        CanvasItem* item;
        Transform2D transform;  // canvas space
        Color modulate;
        int z;
        int order;
        bool clipped;
        Rect2 clip;                                        // screen space
        std::shared_ptr<const std::vector<Vec2>> polygon;  // screen space
    };
    struct Layer {
        int number;
        int order;
        Transform2D transform;
        std::vector<Entry> entries;
    };
    struct Context {
        size_t layer;
        Transform2D transform;
        Color modulate;
        int z;
        bool clipped;
        Rect2 clip;
        std::shared_ptr<const std::vector<Vec2>> polygon;
    };

    void _collect(Node& node, const Context& ctx);
    /// The opaque rectangles of the frame's items in target pixels, each with the draw index of
    /// its item, in draw order.
    void find_occluders();
    void draw_layers(bool record);
    void render_viewports();

    Renderer& renderer_;
    SceneTree& tree_;
    Color clear_color_{0.1f, 0.1f, 0.12f, 1.0f};
    std::vector<Layer> layers_;
    std::vector<SubViewport*> viewports_;
    std::vector<DrawnItem> drawn_;
    int order_ = 0;
    std::vector<std::pair<size_t, Rect2>> occluders_;
    std::vector<Rect2> occluder_rects_;
};

}  // namespace engine
