#pragma once
// The rules engine: game events reach the listeners whose items answer them and run each item's
// ability for that event.
//
// Broadcasts (`run_event`) go through a first-in, first-out queue: one raised while another is
// being delivered waits until that one has reached all its listeners, so abilities' broadcasts
// run breadth-first. Direct events (`run_event_on_ball`) run at once, depth-first. Nothing here
// waits for an ability; a burning listener's second run follows 0.1 s later on its own.
//
// The listener lists are built from the ability tables: a listener registers for every
// broadcast whose table has an entry for one of its item's ids.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "game/data/ball_item.h"
#include "game/events/ability_table.h"
#include "game/events/events.h"
#include "game/events/listener_handle.h"
#include "game/table/event_listener.h"

namespace game {

class GameManager;

class EventManager : public engine::Node {
public:
    static constexpr int MAX_ACTIVE_BALLS = 30;
    static constexpr int EVENT_QUEUE_CAPACITY = 512;

    /// One step of a delivery, for traces: a broadcast taken from the queue (no listener), or
    /// one side of a listener run (whether or not its table has an entry for the side's id).
    struct Delivered {
        const EventInfo* event;
        EventListener* listener;
        std::string_view id;
        int side;
    };

    /// The game its abilities act through, which it only hands on to them, and the run's rule
    /// for when events are blocked, asked before each delivery (the run stands above the event
    /// system, so it tells it rather than being read).
    EventManager(GameManager& game, std::function<bool()> events_blocked);
    ~EventManager() override;

    // --- raising events --------------------------------------------------------------------------
    template <class P>
    void run_event(const Event<P>& event, std::type_identity_t<P> payload = {});
    template <class P>
    void run_event_on_ball(const Event<P>& event, EventListener& listener,
                           std::type_identity_t<P> payload = {});
    /// One side only, whatever the item's other side.
    template <class P>
    void run_event_on_ball_side(const Event<P>& event, EventListener& listener,
                                const std::string& id, int side,
                                std::type_identity_t<P> payload = {});
    /// One side's ability once, at `level`: no gate, and no second run for a burning listener.
    /// What a copy of another item's ability runs (PARROT).
    template <class P>
    void run_copy(const Event<P>& event, EventListener& listener, const std::string& id, int side,
                  int level, const P& payload) {
        _run(event, listener, id, side, level, payload);
    }

    // --- listeners -------------------------------------------------------------------------------
    void register_ball(EventListener& listener);
    void unregister_ball(EventListener& listener);
    void reregister_ball(EventListener& listener);
    void clear_all_listeners();
    void deregister_shop_balls();
    /// The registered listeners of a broadcast event, in delivery order (for tests and tools).
    std::vector<EventListener*> listeners_of(const EventInfo& event) const;

    // --- queries ---------------------------------------------------------------------------------
    /// A broken game, or the end-round button outside the shop.
    bool are_events_blocked() const;
    /// Any of the item's ids has an entry in the event's table.
    bool item_listens_to(const EventInfo& event, const BallItem& item) const;
    int pockets_after_last_shot() const { return pockets_after_last_shot_; }

    /// Replaces the table an event runs (tests and developer tools). The lists are built as
    /// listeners register, so it is set before the game places anything.
    template <class P>
    void set_abilities(const Event<P>& event, const AbilityTable<P>& table) {
        tables_[static_cast<size_t>(event.index)] = &table;
    }

    /// "POCKET-ANOTHER" was raised, before it joins the queue: fleeting balls break.
    engine::Signal<> pocket_another_raised;
    /// After every change of the listener lists.
    engine::Signal<> listeners_changed;
    /// Every step of every delivery, in order.
    engine::Signal<Delivered> delivered;
    /// An item's ability is about to run, under that id.
    engine::Signal<std::string> ability_ran;

private:
    template <class P>
    struct Queued {
        const Event<P>* event;
        P payload;
    };
    /// One entry per payload type; an event with a payload missing here does not compile.
    using QueuedEvent =
        std::variant<std::monostate, Queued<NoPayload>, Queued<Placement>, Queued<BallPlaced>,
                     Queued<Amount>, Queued<Shot>, Queued<Pocketing>, Queued<Contact>, Queued<Buff>,
                     Queued<ScoreAdded>, Queued<DiceRoll>, Queued<Affected>, Queued<Purchase>>;
    struct Slots {
        std::array<ListenerHandle, MAX_ACTIVE_BALLS> slots;
        int count = 0;
    };

    void _raise(const EventInfo& event, QueuedEvent entry);
    template <class P>
    void deliver(const Event<P>& event, const P& payload);
    template <class P>
    void _run(const Event<P>& event, EventListener& listener, const std::string& id, int side,
              int level, const P& payload);
    template <class P>
    engine::Task<> second_run(const Event<P>* event, ListenerHandle listener, std::string id,
                              int side, int level, P payload);
    template <class P>
    const AbilityTable<P>* _table(const Event<P>& event) const {
        // Only `set_abilities` and the constructor write a table, each with its event's type.
        return static_cast<const AbilityTable<P>*>(tables_[static_cast<size_t>(event.index)]);
    }

    GameManager& game_;
    std::function<bool()> events_blocked_;
    std::array<Slots, event::ALL.size()> lists_;
    std::array<const AbilityIds*, event::ALL.size()> tables_{};
    std::vector<QueuedEvent> queue_;
    size_t head_ = 0;
    size_t tail_ = 0;
    bool busy_ = false;
    int pockets_after_last_shot_ = 0;
};

// --- templates ---------------------------------------------------------------------------------

template <class P>
void EventManager::run_event(const Event<P>& event, std::type_identity_t<P> payload) {
    _raise(event, Queued<P>{&event, std::move(payload)});
}

template <class P>
void EventManager::run_event_on_ball(const Event<P>& event, EventListener& listener,
                                     std::type_identity_t<P> payload) {
    BallItem* item = listener.get_item();
    if (!item) return;
    if (event.delivery == Delivery::DIRECT_TO_LISTENERS && !item_listens_to(event, *item)) return;
    engine::Handle<engine::Object> alive(&listener.listener_object());
    const bool mixed = item->is_mixed();
    run_event_on_ball_side(event, listener, item->get_id_side(0), 0, payload);
    if (mixed && alive && listener.get_item())
        run_event_on_ball_side(event, listener, listener.get_item()->get_id_side(1), 1,
                               std::move(payload));
}

template <class P>
void EventManager::run_event_on_ball_side(const Event<P>& event, EventListener& listener,
                                          const std::string& id, int side,
                                          std::type_identity_t<P> payload) {
    if (are_events_blocked() || payload.gone() || listener.is_cue_ball()) return;
    BallItem* item = listener.get_item();
    if (!item) return;
    if (event.gate && !event.gate(id, listener, payload)) return;
    const int level = item->level;
    ListenerHandle handle(listener);
    _run(event, listener, id, side, level, payload);
    if (handle.get() && listener.is_on_fire())
        (void)second_run(&event, handle, id, side, level, std::move(payload));
}

template <class P>
void EventManager::_run(const Event<P>& event, EventListener& listener, const std::string& id,
                        int side, int level, const P& payload) {
    delivered.emit({&event, &listener, id, side});
    const AbilityTable<P>* table = _table(event);
    BallItem* item = listener.get_item();
    if (!table || !item) return;
    const auto* handler = table->find(id);
    if (!handler) return;
    // An id the rules list for an event it does nothing on listens, but has no ability to run.
    if (!handler->template target<std::remove_cv_t<decltype(NO_ABILITY)>>()) ability_ran.emit(id);
    Ability<P> ability{
        game_, *this, listener, *item, id, level, side, listener.listener_position(), payload};
    (*handler)(ability);
}

template <class P>
engine::Task<> EventManager::second_run(const Event<P>* event, ListenerHandle listener,
                                        std::string id, int side, int level, P payload) {
    co_await engine::wait(0.1);
    EventListener* still = listener.get();
    if (!still || payload.gone() || are_events_blocked()) co_return;
    // What let the first run through may have changed: a ball pocketed by its own first run.
    if (event->gate && !event->gate(id, *still, payload)) co_return;
    _run(*event, *still, id, side, level, payload);
}

}  // namespace game
