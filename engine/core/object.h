#pragma once
// Objects that others may refer to after they are gone, and the generation-checked handles that
// make "does it still exist?" a cheap, safe question.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

/// The base of everything a handle can point at. Each object owns one slot of a global table;
/// the slot's generation changes when the object goes away, so old handles read null.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

protected:
    /// Makes every handle to this object read null from now on, before destruction finishes.
    /// Called early in teardown so that nothing reaches a half-destroyed object.
    void invalidate_handles();

private:
    template <class T>
    friend class Handle;
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    /// Inline: handles are read throughout every frame. Only a handle taken from a live object
    /// asks, and the table never shrinks, so its slot is always in the table.
    static Object* _lookup(uint32_t slot, uint32_t generation) {
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    /// Every object's slot, by index; constant-initialised, so it outlives them all.
    static inline std::vector<Slot> slots_;

    uint32_t slot_;
    uint32_t generation_;
};

/// A weak reference to an Object: `get()` is null once the object has been freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) {  // NOLINT: implicit on purpose, handles are taken from pointers freely
        if (object) {
            slot_ = static_cast<const Object*>(object)->slot();
            generation_ = static_cast<const Object*>(object)->generation();
        }
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_base_of_v<T, U> Handle(const Handle<U>& other)
        : slot_(other.slot_), generation_(other.generation_) {}

    T* get() const {
        if (generation_ == 0) return nullptr;
        return static_cast<T*>(Object::_lookup(slot_, generation_));
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool is_null() const { return generation_ == 0; }
    void reset() { generation_ = 0; }

    /// Two handles are equal when they name the same object (even if it is gone).
    template <class U>
    bool operator==(const Handle<U>& o) const {
        return slot_ == o.slot_ && generation_ == o.generation_;
    }
    bool operator==(const T* object) const { return get() == object; }

    /// Downcast; null when the object is not a U.
    template <class U>
    Handle<U> as() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

private:
    template <class U>
    friend class Handle;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // 0 never names a live object
};

/// Number of live objects; for leak checks in tests.
size_t live_object_count();

}  // namespace engine
