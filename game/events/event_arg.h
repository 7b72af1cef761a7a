/*
 * Holds one value in a variant: the constructor picks the kind, and the readers hand it back or
 * return a fallback instead of throwing. Only the two number kinds convert into each other.
 */
#pragma once
// The arguments that travel with an event: nothing, a number, a text, a vector, or an object
// (a ball, a pocket, a listener) held by handle so a freed one is noticed.

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class EventArg {
public:
    EventArg() = default;
    EventArg(int v) : value_(static_cast<int64_t>(v)) {}
    EventArg(int64_t v) : value_(v) {}
    EventArg(double v) : value_(v) {}
    EventArg(bool v) : value_(v) {}
    EventArg(std::string v) : value_(std::move(v)) {}
    // Without this overload a string literal would convert to bool rather than to std::string. The
    // pointer must not be null.
    EventArg(const char* v) : value_(std::string(v)) {}
    EventArg(engine::Vec2 v) : value_(v) {}
    // A null pointer leaves the argument empty, so it counts as none and not as a freed object.
    EventArg(engine::Object* object) {
        if (object) value_ = engine::Handle<engine::Object>(object);
    }
    EventArg(engine::Object& object) : value_(engine::Handle<engine::Object>(&object)) {}

    bool is_none() const { return std::holds_alternative<std::monostate>(value_); }
    bool is_object() const {
        return std::holds_alternative<engine::Handle<engine::Object>>(value_);
    }
    /// An object argument whose object has been freed.
    bool is_freed_object() const { return is_object() && !object(); }

    // Null both for an argument that is no object and for an object since freed; is_freed_object
    // tells them apart.
    engine::Object* object() const {
        auto* h = std::get_if<engine::Handle<engine::Object>>(&value_);
        return h ? h->get() : nullptr;
    }
    // Also null when the object is alive but not a T.
    template <class T>
    T* object_as() const {
        return dynamic_cast<T*>(object());
    }
    int64_t as_int(int64_t fallback = 0) const {
        if (auto* i = std::get_if<int64_t>(&value_)) return *i;
        // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
        if (auto* d = std::get_if<double>(&value_)) return static_cast<int64_t>(*d);
        return fallback;
    }
    double as_double(double fallback = 0.0) const {
        if (auto* d = std::get_if<double>(&value_)) return *d;
        if (auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
        return fallback;
    }
    // Numbers are not read as truth values: an argument holding 1 returns the fallback.
    bool as_bool(bool fallback = false) const {
        if (auto* b = std::get_if<bool>(&value_)) return *b;
        return fallback;
    }
    std::string as_text() const {
        if (auto* s = std::get_if<std::string>(&value_)) return *s;
        return {};
    }
    engine::Vec2 as_vec2() const {
        if (auto* v = std::get_if<engine::Vec2>(&value_)) return *v;
        return {};
    }

private:
    std::variant<std::monostate, int64_t, double, bool, std::string, engine::Vec2,
                 engine::Handle<engine::Object>>
        value_;
};

}  // namespace game
