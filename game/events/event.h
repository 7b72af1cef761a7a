#pragma once
// An event is a descriptor: the name the rules give it, the type of what it carries, how it is
// delivered, the ability table it runs and the gate its sides pass. Raising an event with
// another event's payload does not compile.

#include <string>
#include <string_view>

namespace game {

class EventListener;
template <class P>
class AbilityTable;

enum class Delivery {
    /// Queued, then to every registered listener whose item has an entry in the event's table.
    BROADCAST,
    /// At once to one given listener, whatever its ids.
    DIRECT,
    BROADCAST_AND_DIRECT,
    /// At once to one given listener, only when its item has an entry in the event's table.
    DIRECT_TO_LISTENERS,
};

/// What every event has, whatever it carries.
struct EventInfo {
    /// Its place in `event::ALL`, where the event manager keeps its listeners and table.
    int index;
    std::string_view name;
    Delivery delivery;

    bool is_broadcast() const {
        return delivery == Delivery::BROADCAST || delivery == Delivery::BROADCAST_AND_DIRECT;
    }
};

template <class P>
struct Event : EventInfo {
    /// The abilities it runs unless a test or tool swaps them; null for an event no item answers.
    const AbilityTable<P>& (*abilities)() = nullptr;
    /// Whether one side of a listener runs, given the side's id; it may complete the payload for
    /// that side. Null: every side runs.
    bool (*gate)(const std::string& id, EventListener& listener, P& payload) = nullptr;
};

}  // namespace game
