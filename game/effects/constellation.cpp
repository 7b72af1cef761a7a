/*
 * Draws a set of points as glowing stars joined by the lines of a spanning tree, then fades the
 * figure as one. Sprites and lines are created on demand and stay as hidden children between
 * plays, so a later, smaller figure must hide the surplus before showing its own.
 */
#include "game/effects/constellation.h"

#include "game/effects/effect_textures.h"
#include "game/utils/mst_kruskal.h"

namespace game {

using engine::Color;

Constellation::Constellation(std::string name) : Effect(std::move(name)) {}

// Creates stars until `index` exists. The list holds plain pointers, as the sprites are owned as
// children.
engine::Sprite2D& Constellation::_star(size_t index) {
    while (stars_.size() <= index) {
        auto& star = add_child<engine::Sprite2D>("Star");
        star.set_texture(EffectTextures::get().particle(ParticleShape::STAR));
        star.set_material(EffectTextures::get().additive());
        star.set_self_modulate(Color(1.0f, 0.92f, 0.55f));
        star.set_scale({0.45f, 0.45f});
        // Keeps the stars above the lines, whichever were created first.
        star.set_z_index(1);
        stars_.push_back(&star);
    }
    return *stars_[index];
}

engine::Line2D& Constellation::_line(size_t index) {
    while (lines_.size() <= index) {
        auto& line = add_child<engine::Line2D>("Line");
        line.set_width(3.0f);
        line.set_default_color(Color(0.75f, 0.85f, 1.0f, 0.8f));
        line.set_material(EffectTextures::get().additive());
        lines_.push_back(&line);
    }
    return *lines_[index];
}

void Constellation::on_play() {
    for (engine::Sprite2D* star : stars_) star->hide();
    for (engine::Line2D* line : lines_) line->hide();
    shown_stars_ = shown_lines_ = 0;
}

// Points are converted with the effect's current transform, so the effect must be in place before
// this call.
void Constellation::set_points(std::span<const engine::Vec2> points) {
    on_play();
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Sprite2D& star = _star(i);
        star.set_position(to_local(points[i]));
        star.show();
    }
    // Each pair holds two indices into `points`; a spanning tree of four points gives three lines.
    auto pairs = MSTKruskal().build_minimum_spanning_tree_pairs(points);
    for (size_t i = 0; i < pairs.size(); ++i) {
        engine::Line2D& line = _line(i);
        line.set_points({to_local(points[pairs[i][0]]), to_local(points[pairs[i][1]])});
        line.show();
    }
    shown_stars_ = static_cast<int>(points.size());
    shown_lines_ = static_cast<int>(pairs.size());
}

void Constellation::_animate(double t) {
    set_modulate(Color::white().lerp(Color(1, 1, 1, 0), _progress(t, HOLD, FADE)));
}

}  // namespace game
