/*
 * Paints a named pattern in one colour and keeps no state between calls. Planks, stripes and
 * checks start from the top left and are cut at the far edges, while diamonds and dots are centred
 * and leave out shapes that would not fit. The cell must be above zero, because the loops step by
 * it and the grid divides by it.
 */
#include "game/table/pattern_painter.h"

#include <algorithm>
#include <cmath>

namespace game {

using engine::Rect2;
using engine::Vec2;

void PatternPainter::paint(engine::Renderer& r, const Rect2& area, const std::string& pattern,
                           engine::Color detail, float cell) {
    const Vec2 end = area.end();
    if (pattern == "planks") {
        // An area 100 high gets seams at 30 and 74; a seam with less than its thickness left is
        // cut at the bottom edge.
        for (float y = area.position.y + PLANK_FIRST; y < end.y; y += PLANK_STEP)
            r.draw_rect({{area.position.x, y}, {area.size.x, std::min(PLANK_SEAM, end.y - y)}},
                        detail);
    } else if (pattern == "stripes") {
        // Bars half a cell wide: at a cell of 40 they cover 0 to 20, 40 to 60 and so on.
        for (float x = area.position.x; x < end.x; x += cell)
            r.draw_rect({{x, area.position.y}, {std::min(cell * 0.5f, end.x - x), area.size.y}},
                        detail);
    } else if (pattern == "checks") {
        int row = 0;
        for (float y = area.position.y; y < end.y; y += cell, ++row) {
            // Odd rows start one cell in, which with the step of two cells makes the squares
            // alternate.
            int column = row % 2;
            for (float x = area.position.x + column * cell; x < end.x; x += 2.0f * cell)
                r.draw_rect({{x, y}, {std::min(cell, end.x - x), std::min(cell, end.y - y)}},
                            detail);
        }
    } else if (pattern == "diamonds" || pattern == "dots") {
        // A grid of shapes centred on the area, only those that fit whole.
        const float half = cell * 0.5f;
        // The cast drops the fraction: 100 units at a cell of 40 hold two shapes, centred at 30
        // and 70. An area smaller than a cell holds none.
        const int across = static_cast<int>(area.size.x / cell);
        const int down = static_cast<int>(area.size.y / cell);
        const Vec2 first = area.center() - Vec2{across - 1.0f, down - 1.0f} * half;
        for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i) {
                const Vec2 c = first + Vec2{static_cast<float>(i), static_cast<float>(j)} * cell;
                if (pattern == "dots") {
                    r.draw_circle(c, cell * 0.22f, detail);
                } else {
                    const float k = half * 0.8f;
                    const Vec2 points[4] = {c + Vec2{0, -k}, c + Vec2{k, 0}, c + Vec2{0, k},
                                            c + Vec2{-k, 0}};
                    r.draw_polygon(points, detail);
                }
            }
        }
    }
}

}  // namespace game
