#include "game/table/table_view.h"

#include "engine/i18n/translation_server.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "game/services/global.h"
#include "game/table/camera.h"
#include "game/table/pattern_painter.h"
#include "game/table/pocket.h"
#include "game/table/pocketed_ball_row.h"
#include "game/table/shot_pip.h"
#include "game/table/shots_info.h"
#include "game/table/table.h"
#include "game/table/table_layout.h"
#include "game/table/table_looks.h"
#include "game/table/table_text.h"
#include "game/ui/hp_info.h"
#include "game/ui/score_display_diamond.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

using engine::Color;
using engine::Rect2;
using engine::Renderer;
using engine::Vec2;

namespace {

// Solid: the cue and the aim guide pass under the displays, not faintly through them.
const Color PANEL = Color(0.06f, 0.07f, 0.1f);
const Color GOLD = Color::from_rgba8(255, 204, 77);

/// The cloth with a soft light in the middle: a fan of triangles from a lighter centre, under
/// the cloth's pattern.
void draw_cloth(Renderer& r, Rect2 cloth, const TableLooks& looks) {
    const Color base = looks.cloth();
    r.draw_rect(cloth, base);
    const int steps = 48;
    std::vector<Vec2> points{cloth.center()};
    std::vector<Color> colors{looks.cloth_light()};
    Vec2 half = cloth.size * 0.5f;
    for (int i = 0; i <= steps; ++i) {
        float a = engine::TAU * i / steps;
        Vec2 dir = Vec2::from_angle(a);
        float k = std::min(half.x / std::max(std::abs(dir.x), 1e-3f),
                           half.y / std::max(std::abs(dir.y), 1e-3f));
        points.push_back(cloth.center() + dir * k);
        colors.push_back(base.with_alpha(0.0f));
    }
    for (int i = 1; i <= steps; ++i) {
        Vec2 tri[3] = {points[0], points[static_cast<size_t>(i)],
                       points[static_cast<size_t>(i) + 1]};
        Color col[3] = {colors[0], colors[static_cast<size_t>(i)],
                        colors[static_cast<size_t>(i) + 1]};
        r.draw_polygon_colors(tri, col);
    }
    PatternPainter::paint(r, cloth, looks.cloth_look.pattern, looks.cloth_detail());
}

void draw_pocket(Renderer& r, const Pocket& p) {
    const float R = TableLayout::POCKET_HOLE_RADIUS * std::clamp(p.scale, 0.0f, 1.0f);
    r.draw_circle(p.position, R + 3.0f, Color(0.02f, 0.02f, 0.02f, 0.6f));
    r.draw_circle(p.position, R, Color::from_rgba8(8, 8, 10));
    r.draw_circle(p.position + Vec2{2, 3}, R * 0.7f, Color::from_rgba8(20, 20, 24));
    float suck = std::clamp(p.suck_alpha, 0.0f, 1.0f);
    if (suck > 0.0f) r.draw_ring(p.position, R, R + 10.0f, Color(0, 0, 0, suck));
    float doors = std::clamp(p.door_amount, 0.0f, 1.0f);
    if (doors > 0.01f) {
        // Two doors slide in from the sides.
        float w = R * doors;
        r.draw_rect({p.position + Vec2{-R, -R}, {w, 2 * R}}, p.door_color);
        r.draw_rect({p.position + Vec2{R - w, -R}, {w, 2 * R}}, p.door_color.darkened(0.2f));
    }
    if (p.shield_visible) r.draw_ring(p.position, R + 2.0f, R + 6.0f, Color(0.4f, 0.9f, 1.0f));
    if (p.skull_visible) TableText::draw_centered(r, "💀", p.position, 22, Color::white());
}

void draw_pocket_labels(Renderer& r, const Pocket& p, const DisplayLayout& layout) {
    const DisplayLayout::PocketLabel label = layout.pocket_label(p.position);
    r.draw_circle(label.at, label.radius, PANEL);
    TableText::draw_centered(r, p.multiplier_label, label.at, label.font_size, GOLD);
    if (p.extra_score_visible) {
        const Rect2 badge =
            label.badge_rect(TableText::measure(p.extra_score_label, label.badge_font_size));
        r.draw_rounded_rect(badge, 8.0f, p.extra_score_color);
        TableText::draw_centered(r, p.extra_score_label, badge.center(), label.badge_font_size,
                                 Color::white());
    }
}

/// The displays around the cloth, drawn above the balls. The hearts draw themselves, just
/// above their panel.
class Displays : public engine::Node2D {
public:
    explicit Displays(Table& table) : engine::Node2D("Displays"), table_(table) {
        table.get_hp_info()->set_z_index(TableView::Z_DISPLAYS + 1);
    }

    void draw(Renderer& r) override {
        const Table& t = table_;
        const DisplayLayout& layout = t.layout;
        for (const Pocket* p : t.pockets) draw_pocket_labels(r, *p, layout);

        r.draw_rounded_rect(layout.round_panel, 12.0f, PANEL);
        TableText::draw_centered(r, t.round_text, layout.round_panel.center(), 20, Color::white());

        draw_score(r, layout.score_panel, *t.score_display_diamond);

        r.draw_rounded_rect(layout.money_panel, 12.0f, PANEL);
        TableText::draw_centered(r, t.money_label, layout.money_panel.center(), 24, GOLD);

        if (t.hp_info->is_visible()) r.draw_rounded_rect(layout.hearts_panel, 12.0f, PANEL);

        const ShotsInfo& shots = *t.shots_info;
        for (const ShotPip* pip : shots.shot_pips) {
            float radius = shots.pip_radius(*pip);
            Vec2 at = pip->position + Vec2{pip->offset_x, 0};
            r.draw_circle(pip->position + Vec2{pip->shadow_offset_x + 2, 3}, radius,
                          Color(0, 0, 0, 0.35f));
            r.draw_circle(at, radius, pip->color);
        }
    }

private:
    void process(double) override {
        table_.get_hp_info()->set_position(table_.layout.hearts_panel.center() + Vec2{0.0f, 2.0f});
    }

    /// The score gauge: the score over its target, the fill toward the target and, under it,
    /// the thin fill toward the cap.
    static void draw_score(Renderer& r, Rect2 panel, const ScoreDisplayDiamond& gauge) {
        const float sw = panel.size.x;
        r.draw_rounded_rect(panel, 14.0f, PANEL);
        r.draw_rounded_rect_outline(panel, 14.0f, gauge.border_color, 2.0f);
        TableText::draw_centered(r, engine::tr("UI_SCORE_GAUGE"),
                                 panel.position + Vec2{sw * 0.5f, 20}, 14,
                                 Color(0.7f, 0.75f, 0.85f));
        const Vec2 current = TableText::measure(gauge.current_label, 26);
        const Vec2 target = TableText::measure(gauge.target_label, 18);
        const float left = panel.position.x + (sw - current.x - target.x) * 0.5f;
        const float y = panel.position.y + 48;
        TableText::draw_centered(r, gauge.current_label, {left + current.x * 0.5f, y}, 26,
                                 gauge.label_color);
        TableText::draw_centered(r, gauge.target_label, {left + current.x + target.x * 0.5f, y + 3},
                                 18, gauge.accent_color);
        const Rect2 bar{panel.position + Vec2{16, 70}, {sw - 32, 14}};
        draw_fill(r, bar, gauge.display_value, gauge.fill_color);
        const Rect2 cap_bar{panel.position + Vec2{16, 89}, {sw - 32, 5}};
        draw_fill(r, cap_bar, gauge.display_value2, gauge.fill2_color);
    }

    static void draw_fill(Renderer& r, Rect2 bar, float percent, Color color) {
        const float radius = bar.size.y * 0.5f;
        r.draw_rounded_rect(bar, radius, Color(1, 1, 1, 0.12f));
        const float fill = std::clamp(percent, 0.0f, 1.0f);
        if (fill > 0.0f)
            r.draw_rounded_rect({bar.position, {bar.size.x * fill, bar.size.y}}, radius, color);
    }

private:
    Table& table_;
};

}  // namespace

TableView::TableView(Table& table) : engine::Node2D("TableView"), table_(table) {
    set_z_index(Z_TABLE);
    displays_ = &add_child<Displays>(table);
    displays_->set_z_index(Z_DISPLAYS - Z_TABLE);
}

void TableView::process(double delta) {
    time_ += delta;
    // The displays tell of the round in play: from the moment the camera heads away from the
    // table (the glide to the shop) until it is back they are gone, so they never slide under the
    // floating display in the window's corner; they fade in over the glide's last units.
    const Camera* camera = Global::get().camera().get();
    const float away =
        camera ? std::max(camera->logic_position().length(), camera->target_position().length())
               : 0.0f;
    const Color fade(1.0f, 1.0f, 1.0f,
                     std::clamp(1.0f - away / DISPLAYS_FADE_DISTANCE, 0.0f, 1.0f));
    displays_->set_modulate(fade);
    table_.get_hp_info()->set_modulate(fade);
}

void TableView::draw(Renderer& r) {
    draw_cloth_and_frame(r);
    for (const Pocket* p : table_.pockets) draw_pocket(r, *p);

    // The pocketed-ball row: its track and line, under the balls that stand in it.
    if (const PocketedBallRow* row = table_.graveyard) {
        r.draw_rounded_rect(row->track_rect(), 20.0f, Color(0, 0, 0, 0.35f));
        if (row->line_points.size() >= 2)
            r.draw_polyline(row->line_points, Color(1, 1, 1, 0.25f), 3.0f);
    }
}

void TableView::draw_cloth_and_frame(Renderer& r) {
    // Baked at the screen's own scale and sub-pixel offset, the picture lands texel on pixel:
    // one layer instead of five, redrawn only when the camera zooms or slides.
    const engine::Transform2D to_screen = r.transform();
    const bool upright = to_screen.x.y == 0.0f && to_screen.y.x == 0.0f && to_screen.x.x > 0.0f &&
                         to_screen.x.x == to_screen.y.y;
    if (!upright) return draw_static(r);
    const float scale = to_screen.x.x;
    const Vec2 corner = to_screen.xform(STATIC_BOUNDS.position);
    const Vec2 pixel{std::floor(corner.x), std::floor(corner.y)};
    const Vec2 offset = corner - pixel;
    const int width = static_cast<int>(std::ceil(STATIC_BOUNDS.size.x * scale + offset.x));
    const int height = static_cast<int>(std::ceil(STATIC_BOUNDS.size.y * scale + offset.y));
    const BakeKey key{scale, offset, width, height, table_.looks};
    if (!(key == baked_for_) && !_bake(r, key)) return draw_static(r);
    r.set_transform({{1.0f, 0.0f}, {0.0f, 1.0f}, pixel});
    r.draw_texture_rect(baked_->texture(),
                        Rect2{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
    r.set_transform(to_screen);
}

bool TableView::_bake(Renderer& r, const BakeKey& key) {
    baked_for_ = {};
    if (!baked_)
        baked_ = engine::RenderTarget::create(key.width, key.height);
    else if (baked_->width() != key.width || baked_->height() != key.height)
        baked_->resize(key.width, key.height);
    if (!baked_ || baked_->width() != key.width || baked_->height() != key.height) return false;
    const engine::Transform2D to_screen = r.transform();
    const Color modulate = r.modulate();
    r.push_target(*baked_);
    r.set_modulate(Color::white());
    r.set_transform(
        {{key.scale, 0.0f}, {0.0f, key.scale}, key.offset - STATIC_BOUNDS.position * key.scale});
    draw_static(r);
    r.pop_target();
    r.set_transform(to_screen);
    r.set_modulate(modulate);
    baked_for_ = key;
    return true;
}

void TableView::draw_static(Renderer& r) {
    const Vec2 half = TableLayout::TABLE_SIZE * 0.5f;
    const Vec2 cloth_half = TableLayout::CLOTH_HALF;
    const TableLooks& looks = table_.looks;
    // Frame: a drop shadow, the wood with its pattern and a lighter bevel.
    r.draw_rounded_rect({-half + Vec2{8, 12}, half * 2.0f}, 34.0f, Color(0, 0, 0, 0.35f));
    r.draw_rounded_rect({-half, half * 2.0f}, 34.0f, looks.wood());
    // Inside the rounded corners: a shape no nearer the edge than this stays on the wood.
    const float inset = 10.0f;
    PatternPainter::paint(r, {-half + Vec2{inset, inset}, half * 2.0f - Vec2{inset, inset} * 2.0f},
                          looks.walls.pattern, looks.wood_detail(), 24.0f);
    r.draw_rounded_rect_outline({-half + Vec2{4, 4}, half * 2.0f - Vec2{8, 8}}, 30.0f,
                                looks.wood_light(), 3.0f);
    // Diamonds on the wood.
    for (int i = 1; i < 8; ++i) {
        float y = -cloth_half.y + cloth_half.y * 2.0f * i / 8.0f;
        if (i == 4) continue;
        r.draw_circle({-half.x + 14, y}, 3.0f, Color(0.95f, 0.9f, 0.8f));
        r.draw_circle({half.x - 14, y}, 3.0f, Color(0.95f, 0.9f, 0.8f));
    }
    for (int i = 1; i < 4; ++i) {
        float x = -cloth_half.x + cloth_half.x * 2.0f * i / 4.0f;
        r.draw_circle({x, -half.y + 14}, 3.0f, Color(0.95f, 0.9f, 0.8f));
        r.draw_circle({x, half.y - 14}, 3.0f, Color(0.95f, 0.9f, 0.8f));
    }
    // The rail strip under the cushions, then the cloth.
    const Vec2 strip{TableLayout::RAIL_STRIP, TableLayout::RAIL_STRIP};
    r.draw_rect({-cloth_half - strip, cloth_half * 2.0f + strip * 2.0f}, looks.palette[0]);
    draw_cloth(r, {-cloth_half, cloth_half * 2.0f}, looks);
    // Head string and spots.
    float head_y = TableLayout::CUE_SPOT.y;
    r.draw_line({-cloth_half.x, head_y}, {cloth_half.x, head_y}, Color(1, 1, 1, 0.12f), 2.0f);
    r.draw_circle(TableLayout::CUE_SPOT, 3.0f, Color(1, 1, 1, 0.35f));
    r.draw_circle(TableLayout::RACK_APEX, 3.0f, Color(1, 1, 1, 0.35f));
    // Cushion faces: a bright lip along each rail's inner edge.
    for (const CushionShape& s : TableLayout::cushion_shapes()) {
        if (s.kind == CushionShape::Kind::CIRCLE) {
            r.draw_circle(s.center, s.radius, looks.palette[6]);
            continue;
        }
        Rect2 box{s.center - s.size * 0.5f, s.size};
        Rect2 cloth{-cloth_half, cloth_half * 2.0f};
        if (!box.intersects(cloth.grown(2.0f))) continue;  // the frame and the throats
        // A rail's box stops a ball's radius short of its jaws; its face runs on to them.
        const float to_jaw = TableLayout::BALL_RADIUS;
        Rect2 lip = box;
        if (s.size.x > s.size.y) {
            lip.size = {box.size.x + 2.0f * to_jaw, 12.0f};
            lip.position = {box.position.x - to_jaw,
                            s.center.y < 0 ? -cloth_half.y - 12.0f : cloth_half.y};
        } else {
            lip.size = {12.0f, box.size.y + 2.0f * to_jaw};
            lip.position = {s.center.x < 0 ? -cloth_half.x - 12.0f : cloth_half.x,
                            box.position.y - to_jaw};
        }
        r.draw_rect(lip, looks.palette[6]);
    }
}

}  // namespace game
