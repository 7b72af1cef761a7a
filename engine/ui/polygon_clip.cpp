/*
 * Keeps a screen-sized sub-viewport and draws its picture through a polygon. process() keeps the
 * viewport's size in step with the screen, and draw_control() turns each corner into a point of
 * that picture by way of the renderer's transform.
 */
#include "engine/ui/polygon_clip.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/render/sub_viewport.h"
#include "engine/ui/gui.h"

namespace engine {

PolygonClip::PolygonClip(std::string name)
    : Control(std::move(name)), content_(&add_child<SubViewport>()) {
    set_mouse_filter(MouseFilter::IGNORE);
    set_process_mode(ProcessMode::ALWAYS);  // the mask follows the screen size even when paused
}

bool PolygonClip::has_point(Vec2 p) const {
    // Even-odd rule.
    bool inside = false;
    // Each edge that crosses the point's height to its right flips the answer. The height test
    // leaves out level edges, so the division is never by zero; with no points the loop does not
    // run.
    for (size_t i = 0, j = polygon_.size() - 1; i < polygon_.size(); j = i++) {
        const Vec2 a = polygon_[i], b = polygon_[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

void PolygonClip::_fit_content() {
    Gui* gui = get_gui();
    if (!gui) return;
    Vec2 screen = gui->get_viewport_size();
    int w = static_cast<int>(std::ceil(screen.x)), h = static_cast<int>(std::ceil(screen.y));
    if (w != content_->width() || h != content_->height()) content_->set_size(w, h);
}

void PolygonClip::process(double) {
    _fit_content();
}

void PolygonClip::draw_control(Renderer& renderer) {
    if (polygon_.size() < 3) return;
    TexturePtr picture = content_->get_texture();
    if (!picture) return;
    Vec2 size{static_cast<float>(content_->width()), static_cast<float>(content_->height())};
    Transform2D to_screen = renderer.transform();
    std::vector<Vec2> uvs;
    uvs.reserve(polygon_.size());
    for (Vec2 p : polygon_) {
        // A corner that lands at (640, 180) in a 1280x720 picture takes (0.5, 0.25).
        Vec2 s = to_screen.xform(p);
        uvs.push_back({s.x / size.x, s.y / size.y});
    }
    // The off-screen picture already has its colours multiplied by alpha; MIX would apply the
    // alpha twice.
    renderer.set_blend_mode(BlendMode::PREMULTIPLIED);
    renderer.draw_textured_polygon(picture.get(), polygon_, uvs);
    renderer.set_blend_mode(BlendMode::MIX);
}

}  // namespace engine
