#include "game/ui/ball_icon.h"

#include "engine/render/renderer.h"
#include "game/rules/number_format.h"
#include "game/services/global.h"
#include "game/table/ball_face.h"
#include "game/table/table_text.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

const Color EMPTY_RING = Color(1.0f, 1.0f, 1.0f, 0.35f);
const Color LABEL_PANEL = Color(0.08f, 0.08f, 0.1f, 0.85f);
const Color STAR_COLOR = Color::from_rgba8(0xff, 0xd5, 0x4f);
const Color CROSS_COLOR = Color::from_rgba8(0xff, 0x52, 0x52);

}  // namespace

/// The sphere alone, so the ball material shades nothing else of the icon.
class BallIcon::Sphere : public engine::Control {
public:
    Sphere() : engine::Control("Sphere") { set_mouse_filter(engine::MouseFilter::IGNORE); }
    void draw_control(engine::Renderer& renderer) override {
        if (!item || !item->data) return;
        _refresh(renderer);
        renderer.draw_texture_rect(face ? face.get() : renderer.white_texture().get(),
                                   engine::Rect2{{}, get_size()}, std::nullopt, tint);
    }
    void turn(float angle) {
        const engine::Basis basis = engine::Basis::from_axis_angle({0, 1, 0}, angle);
        set_instance_shader_parameter("rotation_x", basis.x);
        set_instance_shader_parameter("rotation_y", basis.y);
        set_instance_shader_parameter("rotation_z", basis.z);
    }
    BallItemPtr item;
    engine::TexturePtr face;
    Color tint = Color::white();

private:
    void _refresh(engine::Renderer& renderer) {
        std::pair<const void*, const void*> key{item->data.get(), item->mixed_data.get()};
        if (key == _face_of && face) return;
        _face_of = key;
        face = BallFace::texture(*item->data);
        if (Global::get().debug_disable_shaders) return;
        engine::MaterialPtr material = renderer.new_material("ball");
        if (!material) return;
        material->set_shader_parameter("tex", face);
        material->set_shader_parameter(
            "mixed_tex", item->mixed_data ? BallFace::texture(*item->mixed_data) : face);
        set_material(material);
    }
    std::pair<const void*, const void*> _face_of{};
};

/// Above the sphere: the cross over a ball that may not be mixed.
class BallIcon::Cross : public engine::Control {
public:
    explicit Cross(const BallIcon& icon) : engine::Control("Cross"), _icon(icon) {
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    void draw_control(engine::Renderer& renderer) override {
        if (!_icon.crossed) return;
        // Pulses with the interface's clock.
        const float s = 0.5f + 0.05f * static_cast<float>(Global::get().global_sin);
        const float r = _icon._size * s * 0.8f;
        const Vec2 centre = get_size() * 0.5f;
        renderer.draw_line(centre + Vec2{-r, -r}, centre + Vec2{r, r}, CROSS_COLOR, 7.0f);
        renderer.draw_line(centre + Vec2{-r, r}, centre + Vec2{r, -r}, CROSS_COLOR, 7.0f);
    }

private:
    const BallIcon& _icon;
};

BallIcon::BallIcon(float size) : engine::BaseButton("BallIcon"), _size(size) {
    // The parts first: a layout that gives the icon just its minimum size resizes nothing, so
    // the minimum size set here is what places them.
    _sphere = &add_child<Sphere>();
    _cross = &add_child<Cross>(*this);
    set_custom_minimum_size({size, size + STARS_BAND + 18.0f});
    set_focus_mode(engine::FocusMode::ALL);
    mouse_entered.connect(this, [this] { _hover_item(); });
    focus_entered.connect(this, [this] {
        if (shows_focus()) _hover_item();
    });
    mouse_exited.connect(this, [this] { Global::get().hover.unset_hovered_item(*this); });
    focus_exited.connect(this, [this] { Global::get().hover.unset_hovered_item(*this); });
}

void BallIcon::_hover_item() {
    if (_item) Global::get().hover.set_hovered_item(*this, _item);
}

void BallIcon::set_item(BallItemPtr item) {
    if (item == _item) return;
    Global::get().hover.unset_hovered_item(*this);
    _item = std::move(item);
    _sphere->item = _item;
    _turn = 0.0f;
    _sphere->turn(0.0f);
}

void BallIcon::set_dimmed(bool dimmed) {
    _dimmed = dimmed;
    set_disabled(dimmed);
}

void BallIcon::size_changed() {
    const float d = _size * (0.86f + 0.14f * _hover);
    _sphere->set_size({d, d});
    _sphere->set_position({(get_size().x - d) * 0.5f, STARS_BAND + (_size - d) * 0.5f});
    _cross->set_size({_size, _size});
    _cross->set_position({(get_size().x - _size) * 0.5f, STARS_BAND});
}

void BallIcon::process(double delta) {
    const bool lifted = !_dimmed && (get_draw_mode() == DrawMode::HOVER || shows_focus());
    const float hover = _hover;
    _hover += (static_cast<float>(lifted) - _hover) *
              std::clamp(static_cast<float>(delta) * 24.0f, 0.0f, 1.0f);
    if (_hover != hover) size_changed();  // most icons sit still: no layout every frame
    _sphere->tint = _dimmed ? Color(0.45f, 0.45f, 0.5f) : Color::white();
    if (_item && _item->is_mixed()) {
        _turn += MIXED_TURN_RATE * static_cast<float>(delta);
        _sphere->turn(_turn);
    }
}

void BallIcon::draw_control(engine::Renderer& renderer) {
    const Vec2 centre{get_size().x * 0.5f, STARS_BAND + _size * 0.5f};
    if (!_item) {
        renderer.draw_arc(centre, _size * 0.4f, 0.0f, 6.2831853f, 3.0f, EMPTY_RING);
        if (!empty_label.empty())
            TableText::draw_centered(renderer, empty_label, centre, 30, EMPTY_RING);
        return;
    }
    // Its score under it, its level as stars above.
    const std::string score = rules::format_number(_item->get_score());
    const Vec2 text = TableText::measure(score, 15);
    const engine::Rect2 panel{{centre.x - text.x * 0.5f - 6.0f, STARS_BAND + _size},
                              {text.x + 12.0f, 18.0f}};
    renderer.draw_rounded_rect(panel, 6.0f, LABEL_PANEL);
    TableText::draw_centered(renderer, score, panel.position + panel.size * 0.5f, 15,
                             Color::white());
    const int stars = std::clamp(_item->get_display_level(), 1, BallItem::MAX_EFFECT_LEVEL);
    for (int i = 0; i < stars; ++i)
        renderer.draw_circle({centre.x + (i - (stars - 1) * 0.5f) * 9.0f, STARS_BAND * 0.5f}, 3.2f,
                             STAR_COLOR);
}

}  // namespace game
