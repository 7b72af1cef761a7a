/*
 * Shows one ball as a button, with separate child controls for the shaded sphere and the cross
 * over it. set_item() hands the ball to the sphere, which rebuilds its texture and material at its
 * next draw. process() eases the hover growth and turns mixed balls, calling size_changed() to
 * place the children again when the growth moved. The icon itself draws the stars and score, or
 * the ring of an empty place. Pointer and focus events open and close the ball's card through the
 * shared hover service.
 */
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
        // With no face texture the quad is plain white, still coloured by the tint.
        renderer.draw_texture_rect(face ? face.get() : renderer.white_texture().get(),
                                   engine::Rect2{{}, get_size()}, std::nullopt, tint);
    }
    // Sets the spin about the upright axis as the three basis vectors the ball shader reads. They
    // are instance parameters, so turning needs no new material.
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
    // Runs at every draw but rebuilds only when the ball's data or its mixed data is a different
    // object. It compares addresses, so a change made inside the same data object does not refresh
    // the face. A null face is asked for again at the next draw.
    void _refresh(engine::Renderer& renderer) {
        std::pair<const void*, const void*> key{item->data.get(), item->mixed_data.get()};
        if (key == face_of_ && face) return;
        face_of_ = key;
        face = BallFace::texture(*item->data);
        // The face is already set, so with shaders off the flat texture still draws.
        if (Global::get().debug_disable_shaders) return;
        engine::MaterialPtr material = renderer.new_material("ball");
        if (!material) return;
        material->set_shader_parameter("tex", face);
        material->set_shader_parameter(
            "mixed_tex", item->mixed_data ? BallFace::texture(*item->mixed_data) : face);
        set_material(material);
    }
    std::pair<const void*, const void*> face_of_{};
};

/// Above the sphere: the cross over a ball that may not be mixed.
class BallIcon::Cross : public engine::Control {
public:
    explicit Cross(const BallIcon& icon) : engine::Control("Cross"), icon_(icon) {
        set_mouse_filter(engine::MouseFilter::IGNORE);
    }
    void draw_control(engine::Renderer& renderer) override {
        if (!icon_.crossed) return;
        // Pulses with the interface's clock.
        const float s = 0.5f + 0.05f * static_cast<float>(Global::get().global_sin());
        // With the sine at 0 and a size of 76, each arm reaches 76 * 0.5 * 0.8 = 30.4 from the
        // centre along both axes.
        const float r = icon_.size_ * s * 0.8f;
        const Vec2 centre = get_size() * 0.5f;
        renderer.draw_line(centre + Vec2{-r, -r}, centre + Vec2{r, r}, CROSS_COLOR, 7.0f);
        renderer.draw_line(centre + Vec2{-r, r}, centre + Vec2{r, -r}, CROSS_COLOR, 7.0f);
    }

private:
    // The icon owns this control as its child, so the reference is valid while the cross exists,
    // and `crossed` is read afresh at each draw.
    const BallIcon& icon_;
};

BallIcon::BallIcon(float size) : engine::BaseButton("BallIcon"), size_(size) {
    // The parts first: a layout that gives the icon just its minimum size resizes nothing, so
    // the minimum size set here is what places them.
    sphere_ = &add_child<Sphere>();
    cross_ = &add_child<Cross>(*this);
    // Stars, sphere and score panel stacked: 10 + 76 + 18 = 104 high at the default size.
    set_custom_minimum_size({size, size + STARS_BAND + 18.0f});
    set_focus_mode(engine::FocusMode::ALL);
    mouse_entered.connect(this, [this] { hover_item(); });
    focus_entered.connect(this, [this] {
        // Focus opens the card only when it is being shown.
        if (shows_focus()) hover_item();
    });
    mouse_exited.connect(this, [this] { Global::get().hover.unset_hovered_item(*this); });
    focus_exited.connect(this, [this] { Global::get().hover.unset_hovered_item(*this); });
}

void BallIcon::hover_item() {
    // An empty place opens no card.
    if (item_) Global::get().hover.set_hovered_item(*this, item_);
}

void BallIcon::set_item(BallItemPtr item) {
    if (item == item_) return;
    // Closes the card of the old ball before the item is replaced.
    Global::get().hover.unset_hovered_item(*this);
    item_ = std::move(item);
    sphere_->item = item_;
    turn_ = 0.0f;
    // The next ball starts face on; without this an unmixed one would keep the angle the last
    // mixed ball had reached.
    sphere_->turn(0.0f);
}

void BallIcon::set_dimmed(bool dimmed) {
    dimmed_ = dimmed;
    set_disabled(dimmed);
}

void BallIcon::size_changed() {
    // At rest the sphere takes 86% of its place, about 65 of 76, and fills it when lifted. The
    // offsets below keep its centre fixed as it grows.
    const float d = size_ * (0.86f + 0.14f * hover_);
    sphere_->set_size({d, d});
    sphere_->set_position({(get_size().x - d) * 0.5f, STARS_BAND + (size_ - d) * 0.5f});
    cross_->set_size({size_, size_});
    cross_->set_position({(get_size().x - size_) * 0.5f, STARS_BAND});
}

void BallIcon::process(double delta) {
    const bool lifted = !dimmed_ && (get_draw_mode() == DrawMode::HOVER || shows_focus());
    const float hover = hover_;
    hover_ += (static_cast<float>(lifted) - hover_) *
              std::clamp(static_cast<float>(delta) * 24.0f, 0.0f, 1.0f);
    if (hover_ != hover) size_changed();  // most icons sit still: no layout every frame
    sphere_->tint = dimmed_ ? Color(0.45f, 0.45f, 0.5f) : Color::white();
    if (item_ && item_->is_mixed()) {
        turn_ += MIXED_TURN_RATE * static_cast<float>(delta);
        sphere_->turn(turn_);
    }
}

void BallIcon::draw_control(engine::Renderer& renderer) {
    const Vec2 centre{get_size().x * 0.5f, STARS_BAND + size_ * 0.5f};
    if (!item_) {
        renderer.draw_arc(centre, size_ * 0.4f, 0.0f, 6.2831853f, 3.0f, EMPTY_RING);
        if (!empty_label.empty())
            TableText::draw_centered(renderer, empty_label, centre, 30, EMPTY_RING);
        return;
    }
    // Its score under it, its level as stars above.
    const std::string score = rules::format_number(item_->get_score());
    const Vec2 text = TableText::measure(score, 15);
    const engine::Rect2 panel{{centre.x - text.x * 0.5f - 6.0f, STARS_BAND + size_},
                              {text.x + 12.0f, 18.0f}};
    renderer.draw_rounded_rect(panel, 6.0f, LABEL_PANEL);
    TableText::draw_centered(renderer, score, panel.position + panel.size * 0.5f, 15,
                             Color::white());
    // Between one star and the maximum, whatever level the item reports.
    const int stars = std::clamp(item_->get_display_level(), 1, BallItem::MAX_EFFECT_LEVEL);
    // Stars stand 9 apart around the centre: three sit at -9, 0 and 9, two at -4.5 and 4.5.
    for (int i = 0; i < stars; ++i)
        renderer.draw_circle({centre.x + (i - (stars - 1) * 0.5f) * 9.0f, STARS_BAND * 0.5f}, 3.2f,
                             STAR_COLOR);
}

}  // namespace game
