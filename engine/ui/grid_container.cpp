/*
 * Lays children out in a grid whose column widths and row heights come from the largest minimum in
 * each. `_measure` builds these tracks for both the minimum size and the arrangement, so the two
 * agree. `sort_children` then spreads the spare room over the expanding tracks and places the
 * children on whole pixels.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// Spreads `spare` over the flagged tracks; a track bigger than its share keeps its size and the
// others share what is left.
void spread(std::vector<float>& sizes, const std::vector<bool>& flagged, float spare) {
    // Sizes of 100, 20 and 30, all flagged, with 60 spare make a room of 210 and a share of 70.
    // The 100 is over its share and drops out, leaving 110, so the others get 55 each. Each refit
    // closes at least one track, so the loop ends; with none flagged the spare stays unused.
    std::vector<bool> open = flagged;
    float room = spare;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (open[i]) room += sizes[i];
    for (;;) {
        int count = static_cast<int>(std::count(open.begin(), open.end(), true));
        if (count == 0) return;
        float share = room / static_cast<float>(count);
        bool refit = false;
        for (size_t i = 0; i < sizes.size(); ++i) {
            if (open[i] && sizes[i] > share) {
                open[i] = false;
                room -= sizes[i];
                refit = true;
            }
        }
        if (refit) continue;
        for (size_t i = 0; i < sizes.size(); ++i)
            if (open[i]) sizes[i] = share;
        return;
    }
}

float total(const std::vector<float>& sizes, float separation) {
    // Also keeps `size() - 1` from wrapping round on an empty list.
    if (sizes.empty()) return 0.0f;
    return std::accumulate(sizes.begin(), sizes.end(), 0.0f) +
           separation * static_cast<float>(sizes.size() - 1);
}

}  // namespace

GridContainer::GridContainer(int columns, std::string name)
    : Container(std::move(name)), columns_(std::max(columns, 1)) {}

void GridContainer::set_columns(int columns) {
    // At least one column, as `_measure` divides by the count.
    columns_ = std::max(columns, 1);
    update_minimum_size();
    // Needed as well, since `update_minimum_size` stops early when the combined minimum is
    // unchanged though the arrangement may differ.
    queue_sort();
}

void GridContainer::set_separation(float horizontal, float vertical) {
    h_separation_ = horizontal;
    v_separation_ = vertical;
    update_minimum_size();
    queue_sort();
}

GridContainer::Tracks GridContainer::_measure(const std::vector<Control*>& kids) const {
    Tracks t;
    // Two children in a five-column grid make two tracks, so empty columns add no separation. Rows
    // round up: 7 children in 3 columns take 3.
    size_t cols = std::min(static_cast<size_t>(columns_), kids.size());
    size_t rows = kids.empty() ? 0 : (kids.size() + cols - 1) / cols;
    t.widths.assign(cols, 0.0f);
    t.wide.assign(cols, false);
    t.heights.assign(rows, 0.0f);
    t.tall.assign(rows, false);
    for (size_t i = 0; i < kids.size(); ++i) {
        size_t col = i % cols, row = i / cols;
        Vec2 m = kids[i]->get_combined_minimum_size();
        t.widths[col] = std::max(t.widths[col], m.x);
        t.heights[row] = std::max(t.heights[row], m.y);
        if (kids[i]->get_h_size_flags() & SizeFlags::EXPAND) t.wide[col] = true;
        if (kids[i]->get_v_size_flags() & SizeFlags::EXPAND) t.tall[row] = true;
    }
    return t;
}

Vec2 GridContainer::get_minimum_size() const {
    Tracks t = _measure(get_layout_children());
    return {total(t.widths, h_separation_), total(t.heights, v_separation_)};
}

void GridContainer::sort_children() {
    std::vector<Control*> kids = get_layout_children();
    if (kids.empty()) return;
    Tracks t = _measure(kids);
    // A grid smaller than its minimum has no spare; the tracks keep their minimum and run over.
    spread(t.widths, t.wide, std::max(get_size().x - total(t.widths, h_separation_), 0.0f));
    spread(t.heights, t.tall, std::max(get_size().y - total(t.heights, v_separation_), 0.0f));

    size_t cols = t.widths.size();
    float y = 0.0f;
    for (size_t row = 0; row < t.heights.size(); ++row) {
        float x = 0.0f;
        for (size_t col = 0; col < cols; ++col) {
            size_t i = row * cols + col;
            if (i >= kids.size()) break;
            // Edges are rounded, not widths, so errors do not add up. Columns of 33.3 with
            // separation 4 span 0 to 33, 37 to 71 and 75 to 108.
            float x0 = std::round(x), y0 = std::round(y);
            fit_child_in_rect(*kids[i], {x0, y0, std::round(x + t.widths[col]) - x0,
                                         std::round(y + t.heights[row]) - y0});
            x += t.widths[col] + h_separation_;
        }
        y += t.heights[row] + v_separation_;
    }
}

}  // namespace engine
