// The renderer's shapes: every filled shape becomes a polygon and every line a polyline, each
// with a one-pixel fringe whose alpha falls to zero, so edges are smooth at any scale.

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.h"

namespace engine {

namespace {

// Largest stretch of a miter joint, as the inverse of the squared half-sum of the normals:
// corners sharper than about 60 degrees are cut at twice the width.
constexpr float MITER_LIMIT = 4.0f;

// Offset direction for a corner between two edges with unit normals. The half-sum has length
// cos(half the turn), so dividing it by its squared length gives a vector whose projection on
// either normal is 1, and the offset edges keep their distance. For (1, 0) and (0, 1): half-sum
// (0.5, 0.5), d2 = 0.5, result (1, 1).
Vec2 joint_normal(Vec2 n0, Vec2 n1) {
    Vec2 dm = (n0 + n1) * 0.5f;
    float d2 = dm.length_squared();
    // The path doubles back on itself: the normals cancel and the half-sum has no usable
    // direction.
    if (d2 < 1e-6f) return n1;
    return dm * std::min(1.0f / d2, MITER_LIMIT);
}

// Shoelace sum. With y down, a positive result means clockwise on screen; the square (0,0), (1,0),
// (1,1), (0,1) gives +1.
float signed_area(std::span<const Vec2> p) {
    float a = 0.0f;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += p[i].cross(p[(i + 1) % n]);
    return a * 0.5f;
}

// Compares the turn direction at successive corners; straight runs and repeated points give a
// cross product near zero and have no say. It looks at turns only, so it relies on the outline not
// crossing itself.
bool is_convex(std::span<const Vec2> p) {
    size_t n = p.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = (p[(i + 1) % n] - p[i]).cross(p[(i + 2) % n] - p[(i + 1) % n]);
        if (std::abs(c) < 1e-9f) continue;
        int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Works for either winding: the point is outside only when it lies on different sides of two
// edges. A point exactly on an edge counts as inside, so it blocks an ear.
bool point_in_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = (b - a).cross(p - a), d2 = (c - b).cross(p - b), d3 = (a - c).cross(p - c);
    bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Ear clipping for simple polygons; `orientation` is the sign of the polygon's area.
void triangulate(std::span<const Vec2> p, float orientation, uint32_t base,
                 std::vector<uint32_t>& out) {
    // Indices of the corners not yet cut off. Cutting an ear removes its tip b, and the neighbours
    // become adjacent; n points end as n - 2 triangles.
    std::vector<uint32_t> left(p.size());
    for (uint32_t i = 0; i < left.size(); ++i) left[i] = i;
    size_t guard = 0;
    while (left.size() > 3 && guard++ < p.size() * p.size()) {
        bool clipped = false;
        for (size_t i = 0, n = left.size(); i < n; ++i) {
            uint32_t ia = left[(i + n - 1) % n], ib = left[i], ic = left[(i + 1) % n];
            Vec2 a = p[ia], b = p[ib], c = p[ic];
            // Multiplying by the orientation makes a convex corner positive for both windings.
            // Straight corners (zero) are passed over too, since their ear would have no area.
            if ((b - a).cross(c - b) * orientation <= 0) continue;  // reflex corner
            bool ear = true;
            for (uint32_t j : left) {
                if (j == ia || j == ib || j == ic) continue;
                if (point_in_triangle(p[j], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.insert(out.end(), {base + ia, base + ib, base + ic});
            left.erase(left.begin() + static_cast<ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not simple: give up on the rest rather than loop
    }
    // The last three corners are the final triangle. After giving up early more than three are
    // left, and that remainder is not drawn.
    if (left.size() == 3) out.insert(out.end(), {base + left[0], base + left[1], base + left[2]});
}

}  // namespace

// Length of one target pixel in local units, from the area scale of the transform: a scale of (2,
// 2) has determinant 4 and gives 0.5. Uneven scales are averaged, so (4, 1) gives 0.5 as well.
// Zero means the transform flattens everything, and _fill and _stroke then draw nothing.
float Renderer::_pixel_size() const {
    float det = std::abs(transform_.x.cross(transform_.y));
    return det > 0.0f ? 1.0f / std::sqrt(det) : 0.0f;
}

int Renderer::circle_point_count(float radius) const {
    float px = _pixel_size();
    if (px <= 0.0f) return 8;
    float r = std::abs(radius) / px;  // radius in target pixels
    if (r <= 1.0f) return 8;
    // Keep the chord's distance from the true circle under a quarter pixel.
    float step = 2.0f * std::acos(std::max(1.0f - 0.25f / r, -1.0f));
    // The lower bound on the step avoids dividing by zero when a huge radius rounds the cosine to
    // 1. A radius of 40 target pixels gives a step of about 0.224 and so 29 points. The cap of 512
    // takes over at a radius of roughly 13,000 pixels, where the quarter-pixel bound stops
    // holding.
    int n = static_cast<int>(std::ceil(TAU / std::max(step, 1e-3f)));
    return std::clamp(n, 8, 512);
}

// Appends to `out` without clearing it, which lets rounded_path chain four corners. Both end
// angles are included: 5 points over a quarter turn are 22.5 degrees apart.
void Renderer::arc_points(Vec2 center, float radius, float from, float to, int count,
                          std::vector<Vec2>& out) const {
    for (int i = 0; i < count; ++i) {
        float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        float a = from + (to - from) * t;
        out.push_back(center + Vec2{std::cos(a), std::sin(a)} * radius);
    }
}

// Each outline point becomes two vertices, an inner one in full colour at base + 2i and an outer
// transparent one at base + 2i + 1; the hole's four corners follow them. All index arithmetic
// below depends on this layout. `points` must not view scratch_points_, which is overwritten with
// the normals.
void Renderer::_fill(std::span<const Vec2> points, std::span<const Color> colors,
                     std::span<const Vec2> uvs, const Texture* texture, bool convex,
                     const Rect2* hole) {
    size_t n = points.size();
    float px = _pixel_size();
    // colors[0] is the fallback when there is not one colour per point, so at least one is needed.
    if (n < 3 || px <= 0.0f || colors.empty()) return;
    float area = signed_area(points);
    // Without area the outline has no winding, so no side could be called outside.
    if (std::abs(area) < 1e-9f) return;
    float orientation = area > 0 ? 1.0f : -1.0f;

    // The counts are upper bounds: the fringe takes 6 indices per edge, and the interior at most 6
    // per edge, which is the hole's case.
    uint32_t base = _begin(texture, n * 2 + (hole ? 4 : 0), n * 6 + n * 6);
    // Edge normals pointing out of the polygon.
    std::vector<Vec2>& normals = scratch_points_;
    normals.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vec2 d = points[i].direction_to(points[(i + 1) % n]);
        // Normal i belongs to the edge from point i to i + 1. For a clockwise outline the top edge
        // runs (1, 0) and gets (0, -1), which is up and outward; the orientation flips it for the
        // other winding.
        normals[i] = Vec2{d.y, -d.x} * orientation;
    }
    float half = px * 0.5f;
    for (size_t i = 0; i < n; ++i) {
        // Half a pixel each way centres the fringe on the true outline, where the alpha is
        // therefore about half.
        Vec2 dm = joint_normal(normals[(i + n - 1) % n], normals[i]) * half;
        Color c = colors.size() == n ? colors[i] : colors[0];
        Vec2 uv = uvs.size() == n ? uvs[i] : Vec2{};
        _push(points[i] - dm, uv, _color(c));
        // Same colour with only the alpha at zero, so the edge fades out without shifting towards
        // another colour.
        _push(points[i] + dm, uv, _color(c.with_alpha(0.0f)));
    }
    // Interior on the inner ring (even vertices), then the fringe quads.
    if (hole) {
        // Each outline point joins the hole's corner on its side of the hole's centre; where
        // an edge crosses from one side to the next, the hole's side between them closes it.
        const Vec2 mid = hole->center();
        // Bit 0 is the right half, bit 1 the lower half. The loop that pushes the hole's corners
        // reads k the same way, and the two must stay in step.
        auto corner_of = [&](Vec2 p) {
            return static_cast<uint32_t>((p.x >= mid.x ? 1 : 0) + (p.y >= mid.y ? 2 : 0));
        };
        const uint32_t corners = base + static_cast<uint32_t>(2 * n);
        for (uint32_t k = 0; k < 4; ++k) {
            Vec2 at{k & 1 ? hole->end().x : hole->position.x,
                    k & 2 ? hole->end().y : hole->position.y};
            _push(at, {}, _color(colors[0]));
        }
        // For a top side running from the left half to the right, the triangles (i, j, top right)
        // and (i, top right, top left) fill the band above the hole. This needs an edge to cross
        // only one of the hole's centre lines; the hole's distance from the sides ensures it, as
        // each rounded corner then stays within one quarter.
        for (uint32_t i = 0; i < n; ++i) {
            uint32_t j = static_cast<uint32_t>((i + 1) % n);
            uint32_t ci = corners + corner_of(points[i]), cj = corners + corner_of(points[j]);
            indices_.insert(indices_.end(), {base + 2 * i, base + 2 * j, cj});
            if (ci != cj) indices_.insert(indices_.end(), {base + 2 * i, cj, ci});
        }
    } else if (convex) {
        // A fan from the first inner vertex, which covers the interior correctly only for a convex
        // outline.
        for (uint32_t i = 1; i + 1 < n; ++i)
            indices_.insert(indices_.end(), {base, base + 2 * i, base + 2 * (i + 1)});
    } else {
        // The index buffer may already hold earlier shapes of the batch, so only the indices added
        // from here on are remapped. They come out as point numbers and must become inner
        // vertices: with base 100, point 3 becomes 106.
        size_t start = indices_.size();
        triangulate(points, orientation, 0, indices_);
        for (size_t k = start; k < indices_.size(); ++k) indices_[k] = base + 2 * indices_[k];
    }
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = static_cast<uint32_t>((i + 1) % n);
        uint32_t a = base + 2 * i, b = base + 2 * j;
        // Two triangles between the inner edge (a, b) and the outer edge (a + 1, b + 1).
        indices_.insert(indices_.end(), {a, b, b + 1, a, b + 1, a + 1});
    }
}

// Each point becomes four vertices across the line: transparent, solid, solid, transparent.
// Neighbouring points are joined by three strips, a fringe on either side of the core.
void Renderer::_stroke(std::span<const Vec2> input, std::span<const Color> colors, float width,
                       bool closed) {
    float px = _pixel_size();
    if (input.size() < 2 || px <= 0.0f || colors.empty()) return;
    // Drop repeated points: they have no direction.
    std::vector<Vec2> points;
    std::vector<Color> point_colors;
    points.reserve(input.size());
    for (size_t i = 0; i < input.size(); ++i) {
        if (!points.empty() && points.back().distance_to(input[i]) < 1e-4f) continue;
        points.push_back(input[i]);
        // Colours are kept or dropped together with their points, so the two lists stay matched.
        point_colors.push_back(colors.size() == input.size() ? colors[i] : colors[0]);
    }
    // A closed path that repeats its first point at the end would otherwise get a closing segment
    // of no length.
    if (closed && points.size() > 2 && points.front().distance_to(points.back()) < 1e-4f) {
        points.pop_back();
        point_colors.pop_back();
    }
    size_t n = points.size();
    if (n < 2) return;
    // Closing two points would run the same segment back over itself.
    if (n == 2) closed = false;

    if (width <= 0.0f) width = px;
    // The fringe is centred on the line's nominal edge: with width 3 and a pixel of 1, the core
    // reaches 1 and the fringe ends at 2, around the edge at 1.5.
    float core = std::max(width * 0.5f - px * 0.5f, 0.0f);
    float outer = core + px;
    // Lines thinner than a pixel keep the one-pixel geometry and lose alpha instead: a width of a
    // quarter pixel is drawn at a quarter of the alpha.
    float alpha_scale = std::min(width / px, 1.0f);

    size_t segments = closed ? n : n - 1;
    std::vector<Vec2>& normals = scratch_points_;
    normals.resize(segments);
    for (size_t i = 0; i < segments; ++i) {
        Vec2 d = points[i].direction_to(points[(i + 1) % n]);
        normals[i] = {-d.y, d.x};
    }
    uint32_t base = _begin(nullptr, n * 4, segments * 18);
    for (size_t i = 0; i < n; ++i) {
        Vec2 dm;
        // A closed path joins its last segment to its first. An open one uses the plain segment
        // normal at its two ends, so it stops flat there.
        if (closed)
            dm = joint_normal(normals[(i + segments - 1) % segments], normals[i]);
        else if (i == 0)
            dm = normals[0];
        else if (i == n - 1)
            dm = normals[segments - 1];
        else
            dm = joint_normal(normals[i - 1], normals[i]);
        Color c = point_colors[i];
        uint32_t solid = _color(c.with_alpha(c.a * alpha_scale));
        uint32_t clear = _color(c.with_alpha(0.0f));
        Vec2 p = points[i];
        _push(p + dm * outer, {}, clear);
        _push(p + dm * core, {}, solid);
        _push(p - dm * core, {}, solid);
        _push(p - dm * outer, {}, clear);
    }
    for (uint32_t i = 0; i < segments; ++i) {
        uint32_t a = base + 4 * i, b = base + 4 * static_cast<uint32_t>((i + 1) % n);
        for (uint32_t k = 0; k < 3; ++k)
            indices_.insert(indices_.end(), {a + k, b + k, b + k + 1, a + k, b + k + 1, a + k + 1});
    }
}

// Builds the outline clockwise from the left end of the top-left corner. `out` should come in
// empty, as the clean-up at the end covers all of it. The rectangle must have a positive size,
// because std::clamp needs a limit that is not below zero.
void Renderer::rounded_path(const Rect2& rect, CornerRadii radii, std::vector<Vec2>& out) const {
    // No radius exceeds half the shorter side: 100 x 40 with radius 30 gets 20 and becomes a pill.
    // Negative radii, which the outline function can pass, become square corners.
    float limit = std::min(rect.size.x, rect.size.y) * 0.5f;
    const float r[4] = {
        std::clamp(radii.top_left, 0.0f, limit), std::clamp(radii.top_right, 0.0f, limit),
        std::clamp(radii.bottom_right, 0.0f, limit), std::clamp(radii.bottom_left, 0.0f, limit)};
    Vec2 p0 = rect.position, p1 = rect.end();
    const Vec2 centers[4] = {{p0.x + r[0], p0.y + r[0]},
                             {p1.x - r[1], p0.y + r[1]},
                             {p1.x - r[2], p1.y - r[2]},
                             {p0.x + r[3], p1.y - r[3]}};
    for (int k = 0; k < 4; ++k) {
        // With y down, PI points left and PI * 1.5 up, so corner 0 sweeps from the left side to
        // the top and each next corner starts a quarter turn further on.
        float start = PI + k * PI * 0.5f;
        if (r[k] <= 0.0f) {
            out.push_back(centers[k]);
            continue;
        }
        int count = std::max(2, circle_point_count(r[k]) / 4 + 1);
        arc_points(centers[k], r[k], start, start + PI * 0.5f, count, out);
    }
    // Corners as round as their side is long meet in one point (a pill's ends): kept twice, it
    // would make an edge of no length whose fringe draws a seam across the fill.
    auto same = [](Vec2 a, Vec2 b) { return a.distance_to(b) < 1e-4f; };
    out.erase(std::unique(out.begin(), out.end(), same), out.end());
    // std::unique compares neighbours only, so the wrap from the last point to the first is
    // checked separately. In the 100 x 40 pill both are (0, 20).
    if (out.size() > 2 && same(out.front(), out.back())) out.pop_back();
}

// --- shapes ------------------------------------------------------------------------------------

void Renderer::draw_rect(const Rect2& rect, Color color) {
    // Without rotation or skew the rectangle is still a rectangle in target pixels, where the
    // occluders are given.
    const bool upright = transform_.x.y == 0.0f && transform_.y.x == 0.0f;
    // Occluders belong to the target that was current when they were set; a different stack depth
    // means another target is being drawn into.
    if (occluders_.empty() || occluders_depth_ != targets_.size() || material_ || !upright)
        return draw_texture_rect(nullptr, rect, std::nullopt, color);
    // In target pixels the pieces share their edges exactly, so together they cover the pixels
    // the whole rectangle would, less the hidden ones.
    const Transform2D saved = transform_;
    const Rect2 on_target = transform_.xform_bounds(rect);
    // The pieces are already in target pixels, so they must be drawn with the identity transform;
    // the saved one is put back afterwards.
    transform_ = {};
    draw_unhidden(on_target, occluders_, color);
    transform_ = saved;
}

// Cuts the rectangle round the first occluder and passes each piece on with the remaining ones, so
// the recursion ends when the list is used up. A 100 x 100 rectangle with a 50 x 40 hole at (20,
// 30) leaves bands of 100 x 30 above and below, 20 x 40 on the left and 30 x 40 on the right.
void Renderer::draw_unhidden(const Rect2& rect, std::span<const Rect2> occluders, Color color) {
    if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
    if (occluders.empty()) return draw_texture_rect(nullptr, rect, std::nullopt, color);
    const Rect2& hole = occluders.front();
    const std::span<const Rect2> rest = occluders.subspan(1);
    if (!rect.intersects(hole)) return draw_unhidden(rect, rest, color);
    // The hole is trimmed to the rectangle. Where it reaches or passes a side, that side's piece
    // has no size and is dropped by the check at the top.
    const float top = std::max(rect.position.y, hole.position.y);
    const float bottom = std::min(rect.end().y, hole.end().y);
    const float left = std::max(rect.position.x, hole.position.x);
    const float right = std::min(rect.end().x, hole.end().x);
    draw_unhidden({rect.position, {rect.size.x, top - rect.position.y}}, rest, color);
    draw_unhidden({{rect.position.x, bottom}, {rect.size.x, rect.end().y - bottom}}, rest, color);
    draw_unhidden({{rect.position.x, top}, {left - rect.position.x, bottom - top}}, rest, color);
    draw_unhidden({{right, top}, {rect.end().x - right, bottom - top}}, rest, color);
}

void Renderer::draw_rect_outline(const Rect2& rect, Color color, float width) {
    // The stroke is centred on its path, so the path moves in by half the width: width 2 on a side
    // at 0 runs along 1 and covers 0 to 2.
    float h = width * 0.5f;
    Vec2 a = rect.position + Vec2{h, h}, b = rect.end() - Vec2{h, h};
    const Vec2 pts[4] = {a, {b.x, a.y}, b, {a.x, b.y}};
    const Color c[1] = {color};
    _stroke(pts, c, width, true);
}

void Renderer::draw_rounded_rect(const Rect2& rect, CornerRadii radii, Color color) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    std::vector<Vec2> pts;
    rounded_path(rect, radii, pts);
    const Color c[1] = {color};
    _fill(pts, c, {}, nullptr, true);
}

void Renderer::draw_rounded_frame(const Rect2& rect, CornerRadii radii, const Rect2& hole,
                                  Color color) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    std::vector<Vec2> pts;
    rounded_path(rect, radii, pts);
    const Color c[1] = {color};
    // The same path and fringe as draw_rounded_rect; only the interior triangles differ.
    _fill(pts, c, {}, nullptr, true, &hole);
}

void Renderer::draw_rounded_rect_outline(const Rect2& rect, CornerRadii radii, Color color,
                                         float width) {
    float h = width * 0.5f;
    Rect2 inner = rect.grown(-h);
    if (inner.size.x <= 0 || inner.size.y <= 0) return;
    // Radii shrink with the inset so the arcs keep their centres: radius 10 with width 2 gives a
    // path of radius 9, stroked from 8 to 10.
    CornerRadii r{radii.top_left - h, radii.top_right - h, radii.bottom_right - h,
                  radii.bottom_left - h};
    std::vector<Vec2> pts;
    rounded_path(inner, r, pts);
    const Color c[1] = {color};
    _stroke(pts, c, width, true);
}

void Renderer::draw_circle(Vec2 center, float radius, Color color) {
    if (radius <= 0.0f) return;
    int n = circle_point_count(radius);
    std::vector<Vec2> pts;
    pts.reserve(n);
    // Stops one step short of the full turn, as _fill closes the outline itself.
    for (int i = 0; i < n; ++i) pts.push_back(center + Vec2::from_angle(TAU * i / n) * radius);
    const Color c[1] = {color};
    _fill(pts, c, {}, nullptr, true);
}

// Strokes the circle midway between the radii: 10 and 14 become radius 12 with width 4. The point
// count comes from the outer edge, where chords stray furthest from the true circle.
void Renderer::draw_ring(Vec2 center, float inner_radius, float outer_radius, Color color) {
    if (outer_radius <= inner_radius) return;
    if (inner_radius <= 0.0f) return draw_circle(center, outer_radius, color);
    float mid = (inner_radius + outer_radius) * 0.5f;
    int n = circle_point_count(outer_radius);
    std::vector<Vec2> pts;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) pts.push_back(center + Vec2::from_angle(TAU * i / n) * mid);
    const Color c[1] = {color};
    _stroke(pts, c, outer_radius - inner_radius, true);
}

void Renderer::draw_arc(Vec2 center, float radius, float start_angle, float end_angle, float width,
                        Color color) {
    float sweep = end_angle - start_angle;
    // A full turn is drawn as a closed ring, so no flat ends meet in a seam.
    if (std::abs(sweep) >= TAU - 1e-4f)
        return draw_ring(center, radius - width * 0.5f, radius + width * 0.5f, color);
    // The arc's share of the full circle's points, plus one because both ends are included: a
    // quarter of 29 points rounds up to 8 and gives 9. A sweep of zero yields two equal points,
    // which _stroke reduces to one and does not draw.
    int count = std::max(
        2, static_cast<int>(std::ceil(circle_point_count(radius) * std::abs(sweep) / TAU)) + 1);
    std::vector<Vec2> pts;
    arc_points(center, radius, start_angle, end_angle, count, pts);
    const Color c[1] = {color};
    _stroke(pts, c, width, false);
}

void Renderer::draw_line(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 pts[2] = {from, to};
    const Color c[1] = {color};
    _stroke(pts, c, width, false);
}

void Renderer::draw_polyline(std::span<const Vec2> points, Color color, float width, bool closed) {
    const Color c[1] = {color};
    _stroke(points, c, width, closed);
}

void Renderer::draw_polyline_colors(std::span<const Vec2> points, std::span<const Color> colors,
                                    float width, bool closed) {
    // Unless there is exactly one colour per point, the first is used for the whole line; with no
    // colours nothing is drawn.
    _stroke(points, colors, width, closed);
}

void Renderer::draw_polygon(std::span<const Vec2> points, Color color) {
    const Color c[1] = {color};
    // The convexity test picks the cheap fan where it is valid and ear clipping otherwise.
    _fill(points, c, {}, nullptr, is_convex(points));
}

void Renderer::draw_polygon_colors(std::span<const Vec2> points, std::span<const Color> colors) {
    _fill(points, colors, {}, nullptr, is_convex(points));
}

void Renderer::draw_textured_polygon(const Texture* texture, std::span<const Vec2> points,
                                     std::span<const Vec2> uvs, Color color) {
    const Color c[1] = {color};
    // If the number of UVs differs from the number of points, every vertex gets UV (0, 0).
    _fill(points, c, uvs, texture, is_convex(points));
}

}  // namespace engine
