#pragma once
// The tutorial's highlight: the whole screen dimmed by a shader but for an opening, a ring or a
// box, around what the hint points at. The opening grows into place and follows its target as
// the camera moves; a hint following another at the same place keeps it as it stands.

#include "engine/render/node_2d.h"
#include "engine/render/shader_material.h"
#include "engine/ui/control.h"

#include <map>
#include <optional>
#include <string>

namespace game {

class TutorialCircle : public engine::Control {
public:
    /// The ring's radius in world units.
    static constexpr float RADIUS = 80.0f;
    static constexpr float EASE = 12.0f;

    TutorialCircle();

    void show_circle(engine::Node2D* highlight_object, bool do_highlight, bool is_box,
                     engine::Vec2 box_bounds);
    void hide_circle();
    /// The opening as it will stand, in screen pixels; empty when there is none.
    engine::Rect2 opening() const;

    void draw_control(engine::Renderer& renderer) override;

    engine::Handle<engine::Node2D> highlight_object;
    float radius = -1.0f;
    float target_radius = -1.0f;
    engine::Vec2 bounds, t_bounds;
    bool just_hidden = false;
    engine::Vec2 viewport_size;
    /// A shader parameter as it is drawn this frame, or null before it is first set.
    const engine::ShaderParameter* parameter(const std::string& name) const;

private:
    void process(double delta) override;
    void size_changed() override;
    engine::Vec2 target_screen_position() const;
    /// The on-screen size of `size` world units around the target.
    engine::Vec2 screen_size_of(engine::Vec2 size) const;
    void set_parameter(const std::string& name, engine::ShaderParameter value);

    struct Shown {
        engine::Vec2 position, box_bounds;
        bool do_highlight = false, is_box = false;
    };
    std::optional<Shown> last_;
    bool is_box_ = false;
    std::map<std::string, engine::ShaderParameter> parameters_;
    engine::MaterialPtr material_;
};

}  // namespace game
