#include "engine/core/object.h"

namespace engine {

namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots;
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
        slot_ = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    } else {
        slot_ = r.free_slots.back();
        r.free_slots.pop_back();
    }
    Slot& s = r.slots[slot_];
    s.object = this;
    generation_ = s.generation;
    ++r.live;
}

Object::~Object() {
    invalidate_handles();
    Registry& r = registry();
    r.slots[slot_].object = nullptr;
    r.free_slots.push_back(slot_);
    --r.live;
}

void Object::invalidate_handles() {
    Slot& s = registry().slots[slot_];
    if (s.generation != generation_) return;
    // Skip 0 on wrap-around: it means "no object".
    if (++s.generation == 0) s.generation = 1;
}

Object* Object::_lookup(uint32_t slot, uint32_t generation) {
    Registry& r = registry();
    if (slot >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

size_t live_object_count() {
    return registry().live;
}

}  // namespace engine
