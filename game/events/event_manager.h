#pragma once
// The rules engine: named game events reach the listeners whose items listen to them and run
// each item's ability for that event.
//
// Broadcasts (`run_event`) go through a first-in, first-out queue: one raised while another is
// being delivered waits until that one has reached all its listeners, so abilities' broadcasts
// run breadth-first. Direct events (`run_event_on_ball`) run at once, depth-first. Nothing here
// waits for an ability; a burning listener's second run follows 0.1 s later on its own.

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/abilities/ability_table.h"
#include "game/events/event_arg.h"
#include "game/events/event_listener.h"

namespace game {

class VirtualPocket;

class EventManager : public engine::Node {
public:
    static constexpr int MAX_ACTIVE_BALLS = 30;
    static constexpr int EVENT_QUEUE_CAPACITY = 512;

    /// Ids with a pocket ability (the list of "POCKET") and with a placement ability ("SPAWN").
    static const std::set<std::string>& POCKET_EFFECTS();
    static const std::set<std::string>& SPAWN_EFFECTS();
    /// The ids listening to each other broadcast event.
    static const std::unordered_map<std::string, std::set<std::string>>&
    HARDCODED_EVENT_LISTENERS();

    EventManager();
    ~EventManager() override;

    // --- raising events --------------------------------------------------------------------------
    void run_event(const std::string& event_name, EventArg extra1 = {}, EventArg extra2 = {});
    void run_event_on_ball(const std::string& event_name, EventListener& listener,
                           EventArg extra1 = {}, EventArg extra2 = {});
    void run_event_on_ball_side(const std::string& event_name, EventListener& listener,
                                const std::string& id, int side, EventArg extra1 = {},
                                EventArg extra2 = {});

    // --- listeners -------------------------------------------------------------------------------
    void register_ball(EventListener& listener);
    void unregister_ball(EventListener& listener);
    void reregister_ball(EventListener& listener);
    void clear_all_listeners();
    void deregister_shop_balls();
    /// The registered listeners of a broadcast event, in delivery order (for tests and tools).
    std::vector<EventListener*> listeners_of(const std::string& event_name) const;

    // --- queries ---------------------------------------------------------------------------------
    bool are_events_blocked() const { return blocked_query_ && blocked_query_(); }
    static bool item_listens_to(const std::string& event_name, const BallItem& item);
    static bool has_pocket_effect(const std::string& id);
    static bool ball_has_pocket_effect(const BallItem& item);
    int pockets_after_last_shot() const { return pockets_after_last_shot_; }

    // --- what the driver wires in ----------------------------------------------------------------
    /// Answers whether events are blocked (a broken game, or the end-round button outside the
    /// shop); the round driver sets it when it starts.
    void set_blocked_query(std::function<bool()> query) { blocked_query_ = std::move(query); }
    /// Runs when "POCKET-ANOTHER" is raised, before it joins the queue: fleeting balls break.
    std::function<void()> on_pocket_another_raised;
    /// Runs after every change of the listener lists.
    std::function<void()> on_listeners_changed;
    /// Replaces the ability table an event looks ids up in (tests and developer tools).
    void set_handler_table(const std::string& event_name, const AbilityTable* table);

private:
    struct Slot {
        engine::Handle<engine::Object> handle;
        EventListener* listener = nullptr;
        EventListener* get() const { return handle ? listener : nullptr; }
    };
    struct Slots {
        std::array<Slot, MAX_ACTIVE_BALLS> slots;
        int count = 0;
    };
    struct QueuedEvent {
        std::string name;
        EventArg extra1, extra2;
    };

    void _deliver(const QueuedEvent& event);
    void _run_handler(const std::string& event_name, EventListener& listener, const std::string& id,
                      int side, int level, const EventArg& extra1, const EventArg& extra2);
    engine::Task<> _second_run(std::string event_name, engine::Handle<engine::Object> listener,
                               EventListener* raw, std::string id, int side, int level,
                               EventArg extra1, EventArg extra2);

    std::unordered_map<std::string, Slots> lists_;
    std::vector<QueuedEvent> queue_;
    size_t head_ = 0;
    size_t tail_ = 0;
    bool busy_ = false;
    int pockets_after_last_shot_ = 0;
    std::function<bool()> blocked_query_;
    std::unordered_map<std::string, const AbilityTable*> handlers_;
    /// The stand-in pocket of the last "POCKET" raised without one; a sequence that outlives
    /// it finds its handle empty.
    std::unique_ptr<VirtualPocket> virtual_pocket_;
};

}  // namespace game
