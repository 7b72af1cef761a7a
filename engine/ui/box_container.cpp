/*
 * Lays children out along one axis, with `vertical_` choosing which coordinate is "along" and
 * which is "across". `get_minimum_size` adds up the children's minimums, and `sort_children`
 * starts from the same sums and hands out what the actual size leaves over.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>

namespace engine {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_separation(float separation) {
    separation_ = separation;
    // Gaps are part of the minimum size; the alignment is not, so its setter only asks for a new
    // arrangement.
    update_minimum_size();
    queue_sort();
}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

Vec2 BoxContainer::get_minimum_size() const {
    float along = 0.0f, across = 0.0f;
    std::vector<Control*> kids = get_layout_children();
    for (Control* c : kids) {
        Vec2 m = c->get_combined_minimum_size();
        along += vertical_ ? m.y : m.x;
        across = std::max(across, vertical_ ? m.x : m.y);
    }
    // Gaps lie between children only: three children with separation 4 add 8.
    if (!kids.empty()) along += separation_ * static_cast<float>(kids.size() - 1);
    return vertical_ ? Vec2{across, along} : Vec2{along, across};
}

void BoxContainer::sort_children() {
    std::vector<Control*> kids = get_layout_children();
    if (kids.empty()) return;

    struct Slot {
        float min;
        float final;
        bool stretch;
    };
    std::vector<Slot> slots;
    float total_min = separation_ * static_cast<float>(kids.size() - 1);
    float stretch_room = 0.0f;
    float ratio_total = 0.0f;
    for (Control* c : kids) {
        Vec2 m = c->get_combined_minimum_size();
        float min = vertical_ ? m.y : m.x;
        bool stretch =
            (vertical_ ? c->get_v_size_flags() : c->get_h_size_flags()) & SizeFlags::EXPAND;
        total_min += min;
        if (stretch) {
            // The shared room holds the stretching children's own minimums plus the spare, so
            // ratios divide whole sizes and not just the extra.
            stretch_room += min;
            ratio_total += c->get_stretch_ratio();
        }
        slots.push_back({min, min, stretch});
    }
    Vec2 size = get_size();
    float length = vertical_ ? size.y : size.x;
    float spare = std::max(length - total_min, 0.0f);
    stretch_room += spare;

    // Share the room by ratio; a child whose share is below its minimum keeps its minimum and
    // leaves the sharing, and the rest share again.
    bool stretched = ratio_total > 0.0f;
    // Example: length 200, no separation, a fixed child of 40 and two expanding ones with minimums
    // 100 and 20 and ratio 1. The room is 160 and a share 80, so the first keeps 100 and leaves;
    // the second then gets 60.
    while (ratio_total > 0.0f) {
        bool refit = false;
        for (size_t i = 0; i < kids.size(); ++i) {
            if (!slots[i].stretch) continue;
            float share = stretch_room * kids[i]->get_stretch_ratio() / ratio_total;
            if (share < slots[i].min) {
                slots[i].stretch = false;
                slots[i].final = slots[i].min;
                ratio_total -= kids[i]->get_stretch_ratio();
                stretch_room -= slots[i].min;
                refit = true;
                // Start over, as shares already written used the old totals. A refit removes one
                // child, so the loop ends.
                break;
            }
            slots[i].final = share;
        }
        if (!refit) break;
    }

    float at = 0.0f;
    if (!stretched) {
        // Alignment matters only when no child stretched, since stretching uses up the spare room.
        if (alignment_ == Alignment::CENTER) at = std::floor(spare * 0.5f);
        if (alignment_ == Alignment::END) at = spare;
    }
    float across = vertical_ ? size.x : size.y;
    for (size_t i = 0; i < kids.size(); ++i) {
        // Rounding the edges and not the sizes keeps neighbours flush: three sizes of 33.33
        // without separation give edges 0, 33, 67 and 100.
        float from = std::round(at);
        float to = std::round(at + slots[i].final);
        Rect2 r = vertical_ ? Rect2{0, from, across, to - from} : Rect2{from, 0, to - from, across};
        fit_child_in_rect(*kids[i], r);
        at += slots[i].final + separation_;
    }
}

}  // namespace engine
