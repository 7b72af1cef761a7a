/*
 * Gathers layout requests into one deferred arrangement. `queue_sort` raises a flag and defers
 * `sort_now`, which runs the subclass's `sort_children` and then emits `sorted`. Subclasses list
 * their children with `get_layout_children` and may place them with `fit_child_in_rect`.
 */
#include "engine/ui/container.h"

#include <algorithm>
#include <cmath>

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::PASS);
}

void Container::queue_sort() {
    if (sort_queued_) return;
    sort_queued_ = true;
    if (is_inside_tree()) call_deferred([this] { sort_now(); });
}

void Container::sort_now() {
    // Cleared first, so a request made while sorting queues another pass and is not lost.
    sort_queued_ = false;
    sort_children();
    sorted.emit();
}

void Container::enter_tree() {
    Control::enter_tree();
    // Left set, the flag would make `queue_sort` return at once.
    sort_queued_ = false;  // a request made outside the tree had nowhere to wait
    queue_sort();
}

void Container::child_layout_changed() {
    update_minimum_size();
    queue_sort();
}

std::vector<Control*> Container::get_layout_children() const {
    std::vector<Control*> out;
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get()); c && c->is_visible()) out.push_back(c);
    return out;
}

void Container::fit_child_in_rect(Control& child, const Rect2& rect) {
    Vec2 minimum = child.get_combined_minimum_size();
    Rect2 r = rect;
    // Handles one axis. FILL wins over the shrink flags; otherwise the size is the minimum, capped
    // at the room. With room 100 and minimum 30, the end offset is 70 and the centre offset 35.
    auto place = [](int flags, float start, float room, float min, float& pos, float& size) {
        pos = start;
        size = room;
        if (flags & SizeFlags::FILL) return;
        size = std::min(min, room);
        if (flags & SizeFlags::SHRINK_END) {
            pos = start + room - size;
        } else if (flags & SizeFlags::SHRINK_CENTER) {
            pos = start + std::floor((room - size) * 0.5f);
        }
    };
    place(child.get_h_size_flags(), rect.position.x, rect.size.x, minimum.x, r.position.x,
          r.size.x);
    place(child.get_v_size_flags(), rect.position.y, rect.size.y, minimum.y, r.position.y,
          r.size.y);
    child.set_rect(r);
}

}  // namespace engine
