/*
 * Gives each object a slot in a shared table, reusing the most recently freed one first. Teardown
 * raises the slot's generation, so a handle to the former occupant no longer matches the next.
 */
#include "engine/core/object.h"

namespace engine {

namespace {

struct Registry {
    std::vector<uint32_t> free_slots;
    size_t live = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

Object::Object() {
    Registry& r = registry();
    if (r.free_slots.empty()) {
        slot_ = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    } else {
        slot_ = r.free_slots.back();
        r.free_slots.pop_back();
    }
    Slot& s = slots_[slot_];
    s.object = this;
    generation_ = s.generation;
    ++r.live;
}

Object::~Object() {
    invalidate_handles();
    Registry& r = registry();
    slots_[slot_].object = nullptr;
    r.free_slots.push_back(slot_);
    --r.live;
}

void Object::invalidate_handles() {
    Slot& s = slots_[slot_];
    // A mismatch means an earlier teardown step already did this; the generation then rises once
    // per object.
    if (s.generation != generation_) return;
    // Skip 0 on wrap-around: it means "no object".
    if (++s.generation == 0) s.generation = 1;
}

size_t live_object_count() {
    return registry().live;
}

}  // namespace engine
