#pragma once
// A listener that may go (a ball broken, a shop ball sold): it reads null once the object behind
// it is freed, so nothing is ever called on a listener that is gone.

#include "engine/core/object.h"
#include "game/table/event_listener.h"

namespace game {

class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(EventListener& listener)  // NOLINT: taken from listeners freely, as handles are
        : object_(&listener.listener_object()), listener_(&listener) {}

    EventListener* get() const { return object_ ? listener_ : nullptr; }
    /// Given a listener that has been freed since (an empty handle was never given one).
    bool was_freed() const { return !object_.is_null() && !object_; }
    /// Two handles are equal when they name the same listener, even a freed one.
    bool operator==(const ListenerHandle& other) const { return object_ == other.object_; }

private:
    engine::Handle<engine::Object> object_;
    EventListener* listener_ = nullptr;
};

}  // namespace game
