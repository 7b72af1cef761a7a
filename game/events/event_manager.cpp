/*
 * Stores broadcasts in a ring and drains them one at a time, handing each to the listeners in its
 * event's list. _raise fills the ring and starts the drain, deliver walks one list, and the
 * register and unregister calls keep those lists. Lists and tables share the event's index. Slots
 * hold handles, so a listener freed while registered is skipped.
 */
#include "game/events/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

EventManager::EventManager(GameManager& game, std::function<bool()> events_blocked)
    : engine::Node("EventManager"), game_(game), events_blocked_(std::move(events_blocked)) {
    queue_.resize(EVENT_QUEUE_CAPACITY);
    // Each table goes to its own event's index; an event without abilities stores null, which
    // item_listens_to reads as no listeners.
    std::apply(
        [this](const auto&... events) {
            ((tables_[static_cast<size_t>(events.index)] =
                  events.abilities ? &events.abilities() : nullptr),
             ...);
        },
        event::DESCRIPTORS);
}

EventManager::~EventManager() = default;

// --- queries -------------------------------------------------------------------------------------

bool EventManager::are_events_blocked() const {
    return events_blocked_();
}

bool EventManager::item_listens_to(const EventInfo& event, const BallItem& item) const {
    const AbilityIds* table = tables_[static_cast<size_t>(event.index)];
    if (!table) return false;
    const std::vector<std::string> ids = item.get_id_list();
    return std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return table->has(id); });
}

// --- broadcasts ----------------------------------------------------------------------------------

void EventManager::_raise(const EventInfo& event, QueuedEvent entry) {
    // A broadcast raised while events are blocked is dropped, not kept for later, and leaves the
    // pocket count alone.
    if (are_events_blocked()) return;
    // Events are told apart by address, so callers must pass the descriptor itself, not a copy.
    if (&event == &event::SHOOT) {
        pockets_after_last_shot_ = 0;
    } else if (&event == &event::POCKET_ANOTHER) {
        pocket_another_raised.emit();
        ++pockets_after_last_shot_;
    }
    // One place always stays free, since head equal to tail means empty: with 512 places at most
    // 511 broadcasts wait.
    size_t next_tail = (tail_ + 1) % EVENT_QUEUE_CAPACITY;
    if (next_tail == head_) {
        // A full ring would overwrite a waiting broadcast: refuse the new one instead.
        engine::Log::warn("Event queue is full; dropped the [%s] broadcast", event.name);
        return;
    }
    queue_[tail_] = std::move(entry);
    tail_ = next_tail;
    if (busy_) return;  // the call that is draining delivers it
    busy_ = true;
    while (head_ != tail_) {
        // The entry leaves the ring before it is delivered, because abilities may raise more
        // broadcasts and write to the ring meanwhile. Clearing the place drops whatever the moved
        // entry left there.
        QueuedEvent next = std::move(queue_[head_]);
        queue_[head_] = {};
        head_ = (head_ + 1) % EVENT_QUEUE_CAPACITY;
        std::visit(
            [this](const auto& queued) {
                // An empty place has no event to deliver.
                if constexpr (!std::is_same_v<std::decay_t<decltype(queued)>, std::monostate>)
                    deliver(*queued.event, queued.payload);
            },
            next);
    }
    busy_ = false;
}

template <class P>
void EventManager::deliver(const Event<P>& event, const P& payload) {
    // Asked again here because an earlier delivery may have blocked events; the entries still
    // queued are then drained without running.
    if (are_events_blocked()) return;
    delivered.emit({&event, nullptr, {}, -1});
    // Listeners joining or leaving during the delivery do not change who receives it.
    const Slots& live = lists_[static_cast<size_t>(event.index)];
    std::array<ListenerHandle, MAX_ACTIVE_BALLS> copy;
    const int count = live.count;
    std::copy_n(live.slots.begin(), count, copy.begin());
    for (int i = 0; i < count; ++i) {
        // Checked before each listener, as the previous one's ability may have freed an object the
        // payload names.
        if (payload.gone()) return;
        EventListener* listener = copy[static_cast<size_t>(i)].get();
        if (!listener || !listener->will_be_alive()) continue;
        run_event_on_ball(event, *listener, payload);
    }
}

// --- listener lists ------------------------------------------------------------------------------

void EventManager::register_ball(EventListener& listener) {
    // Does not look for an earlier registration: a listener already in a list would get a second
    // slot and hear that event twice.
    BallItem* item = listener.get_item();
    if (!item) return;
    for (const EventInfo* event : event::ALL) {
        if (!event->is_broadcast() || !item_listens_to(*event, *item)) continue;
        Slots& slots = lists_[static_cast<size_t>(event->index)];
        if (slots.count >= MAX_ACTIVE_BALLS) continue;  // full: the listener misses this event
        slots.slots[static_cast<size_t>(slots.count++)] = listener;
    }
    listeners_changed.emit();
}

// Searches every list rather than asking the tables, so it works even after the item's ids have
// changed. Filling the gap alters delivery order: removing B from A, B, C, D leaves A, D, C.
void EventManager::unregister_ball(EventListener& listener) {
    const ListenerHandle who(listener);
    for (Slots& slots : lists_) {
        for (int i = 0; i < slots.count; ++i) {
            if (!(slots.slots[static_cast<size_t>(i)] == who)) continue;
            // The last listener takes the freed place.
            slots.slots[static_cast<size_t>(i)] = slots.slots[static_cast<size_t>(slots.count - 1)];
            slots.slots[static_cast<size_t>(--slots.count)] = {};
            break;
        }
    }
    listeners_changed.emit();
}

// Leaving first prevents double slots. The listener rejoins at the end of each list its current
// ids match.
void EventManager::reregister_ball(EventListener& listener) {
    unregister_ball(listener);
    register_ball(listener);
}

void EventManager::clear_all_listeners() {
    for (Slots& slots : lists_) slots = {};
}

void EventManager::deregister_shop_balls() {
    // Collected before any is removed, since unregister_ball reorders the slots being walked. A
    // listener can stand in several lists, so it is added only once.
    std::vector<EventListener*> shop;
    for (const Slots& slots : lists_)
        for (int i = 0; i < slots.count; ++i)
            if (EventListener* l = slots.slots[static_cast<size_t>(i)].get();
                l && l->is_shop_listener() && std::find(shop.begin(), shop.end(), l) == shop.end())
                shop.push_back(l);
    for (EventListener* l : shop) unregister_ball(*l);
}

std::vector<EventListener*> EventManager::listeners_of(const EventInfo& event) const {
    std::vector<EventListener*> out;
    const Slots& slots = lists_[static_cast<size_t>(event.index)];
    // A freed listener appears as a null pointer, so callers must check each entry.
    for (int i = 0; i < slots.count; ++i) out.push_back(slots.slots[static_cast<size_t>(i)].get());
    return out;
}

}  // namespace game
