#pragma once
// The window as the store screenshots see it: while a base size is set, every frame is laid out
// and drawn at that size into a picture of its own, which the window shows scaled to fit with its
// aspect kept (bars around it); the window itself keeps its size. Back at no base size, the tree
// is laid out for the window again and draws straight into it.

#include "engine/render/render_target.h"
#include "game/dev/screen_surface.h"

#include <functional>
#include <memory>

namespace engine {
class MainLoop;
}

namespace game {

class WindowScreenSurface : public ScreenSurface {
public:
    explicit WindowScreenSurface(engine::MainLoop& loop);
    ~WindowScreenSurface() override;

    void set_base_size(std::optional<BaseSize> size) override;
    std::optional<engine::Image> last_frame() override;

private:
    void draw_scaled();
    void lay_out(float width, float height);

    engine::MainLoop& loop_;
    std::unique_ptr<engine::RenderTarget> target_;
    std::function<void()> window_draw_;
    bool drawn_ = false;
};

}  // namespace game
