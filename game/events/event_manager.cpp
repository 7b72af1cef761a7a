#include "game/events/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "game/table/virtual_pocket.h"

namespace game {

namespace {

using IdSet = std::set<std::string>;

/// The handler of each event: the ability table it looks ids up in. "GAIN-MONEY" has none.
std::unordered_map<std::string, const AbilityTable*> default_handlers() {
    static const std::unordered_map<std::string, const AbilityTable* (*)()> HANDLERS = {
        {"ROUND-START", [] { return &round_start_abilities(); }},
        {"SPAWN", [] { return &spawn_effect_abilities(); }},
        {"SPAWN-ANOTHER", [] { return &spawn_another_abilities(); }},
        {"SCORE-CHANGE", [] { return &score_change_abilities(); }},
        {"SHOOT", [] { return &shot_abilities(); }},
        {"POCKET-ANOTHER", [] { return &pocket_another_abilities(); }},
        {"POCKET", [] { return &pocket_effect_abilities(); }},
        {"HIT", [] { return &hit_abilities(); }},
        {"HIT-WALL", [] { return &hit_wall_abilities(); }},
        {"BUFF", [] { return &buff_abilities(); }},
        {"SCORE", [] { return &score_abilities(); }},
        {"REACH-SCORE", [] { return &reach_score_abilities(); }},
        {"ROUND-END", [] { return &round_end_abilities(); }},
        {"MAX-ROLL", [] { return &max_roll_abilities(); }},
        {"TRANSFORM", [] { return &transform_abilities(); }},
        {"TRANSFORM-ANOTHER", [] { return &transform_another_abilities(); }},
        {"PICKUP-DROPLET", [] { return &pickup_droplet_abilities(); }},
        {"PICK-CANDY", [] { return &pick_candy_abilities(); }},
        {"ENTER-SHOP", [] { return &enter_shop_abilities(); }},
        {"REROLL-SHOP", [] { return &shop_reroll_abilities(); }},
        {"BUY-ANOTHER", [] { return &shop_buy_another_abilities(); }},
        {"BUY", [] { return &shop_buy_abilities(); }},
        {"SELL-ANOTHER", [] { return &shop_sell_abilities(); }},
        {"SELL-SELF", [] { return &shop_sell_self_abilities(); }},
        {"UPGRADE-BALL", [] { return &shop_upgrade_abilities(); }},
    };
    std::unordered_map<std::string, const AbilityTable*> out;
    for (const auto& [name, table] : HANDLERS) out[name] = table();
    return out;
}

/// The list of a broadcast event (or of a gated direct one); null for an event without one.
const IdSet* list_of(const std::string& event_name) {
    if (event_name == "POCKET") return &EventManager::POCKET_EFFECTS();
    if (event_name == "SPAWN") return &EventManager::SPAWN_EFFECTS();
    const auto& lists = EventManager::HARDCODED_EVENT_LISTENERS();
    auto it = lists.find(event_name);
    return it == lists.end() ? nullptr : &it->second;
}

bool any_listed(const IdSet& list, const std::vector<std::string>& ids) {
    return std::any_of(ids.begin(), ids.end(), [&](const auto& id) { return list.count(id) > 0; });
}

}  // namespace

const std::set<std::string>& EventManager::POCKET_EFFECTS() {
    static const IdSet IDS = {
        "APPLE",        "ASTEROID",    "BACON",         "BANANA",       "BEACH-BALL", "BLACK-HOLE",
        "BOTTLE",       "CAT",         "CHEESE",        "CHICKEN",      "CONVEYOR",   "EARTH",
        "EYEBALL",      "FLOWER-BUSH", "FRIDGE",        "FRIENDSPHERE", "FROG",       "GALAXY",
        "GIFT",         "GOLDEN-BALL", "JUPITER",       "LETTUCE",      "MACHINE",    "MARS",
        "MEATBALL",     "MERCURY",     "MUSHROOM",      "NEPTUNE",      "ORANGE",     "PANTS",
        "PIPING",       "PLUTO",       "REAPER",        "RED-APPLE",    "SATURN",     "SKULL",
        "SMILEY",       "STAR",        "STAR_SYSTEM",   "SUNFLOWER",    "SUPERNOVA",  "TIGER",
        "TORNADO",      "TRACKS",      "URANUS",        "VENUS",        "WHEEL",      "WINDOW",
        "WORMHOLE",     "LIGHTBULB",   "ROSE",          "YINYANG",      "DRILL",      "AI-BRAIN",
        "NESTING-DOLL", "SLOT",        "JUGGLING-BALL", "KEYRING",      "TRASH",      "PRINTER",
        "DANDELION",    "LOG",         "BEAR",          "OCTOPUS",      "CANDLE",     "LICH",
        "RAT-KING",     "ANT",         "JELLYFISH",     "BUTTERFLY",    "REPLICATOR", "COMET",
        "ONIGIRI",      "TOOLBOX",     "TOMATO",        "RAINBOW",      "EGG-TIMER",  "STOVE",
        "ALIEN",        "ANTENNA",     "OOZE",          "SNOWBALL",     "SANTA"};
    return IDS;
}

const std::set<std::string>& EventManager::SPAWN_EFFECTS() {
    static const IdSet IDS = {"blank-stare", "BURGER", "CHICKEN", "COMPASS", "CONSTELLATION",
                              "FLOWER-BUSH", "GACHA",  "GHOST",   "OOZE",    "PIPING",
                              "RAINBOW",     "RAT",    "SCREW",   "SUN",     "TAKOYAKI",
                              "CLOCKTOWER",  "STOVE",  "LANTERN", "STARMAP", "BUTTERFLY",
                              "MIRROR"};
    return IDS;
}

const std::unordered_map<std::string, std::set<std::string>>&
EventManager::HARDCODED_EVENT_LISTENERS() {
    static const std::unordered_map<std::string, IdSet> LISTS = {
        {"ROUND-START",
         {"WITCH",
          "MIMIC",
          "SMALL-NACHO",
          "FIREBALL",
          "CEO",
          "WEIGHTS",
          "BOUNCER",
          "PATCHWORK",
          "CRISP-SANDWITCH",
          "STRAWBERRY",
          "BLACKBERRY",
          "HAM-SANDWITCH",
          "AFTER-EIGHT",
          "DEMON",
          "GLITCH",
          "THORNS",
          "OLIVE",
          "BLACK-OLIVE",
          "WINGS",
          "JASMINE-TEA",
          "CHOCOLATE",
          "CROISSANT",
          "BLUE-CHEESE",
          "CUBERT",
          "ESPRESSO",
          "LOLLIPOP",
          "ICECUBE",
          "PRINTER",
          "YELLOW-CANDY",
          "CANDIED-APPLE",
          "CHOCCY-BAR",
          "ROASTED-CHESTNUT",
          "BAKED-YAM",
          "SUGAR-SKULL",
          "GREEN-CANDY",
          "CANDY-CORN",
          "CANDY-PIG",
          "BAUBLE"}},
        {"POCKET-ANOTHER",
         {"LADYBUG",
          "COOLGUY",
          "DICE",
          "PLUSHIE",
          "DONUT",
          "CHEF-HAT",
          "ROBOT",
          "DOG",
          "PEACOCK",
          "UFO",
          "ROULETTE",
          "ROBOCOOK",
          "BEANS",
          "RED_DWARF",
          "ROCKET",
          "VAMPIRE",
          "SUNFLOWER-CUPCAKE",
          "TOAST",
          "CEREAL",
          "SAUSAGE_ROLL",
          "QUAIL_EGG",
          "EDAMAME",
          "FISH_FINGER",
          "STAR_COOKIE",
          "DAISY-CUPCAKE",
          "POKER-CHIP",
          "SCRAMBLED-EGGS",
          "PAPERWORK",
          "THORNS",
          "WEIGHTS",
          "CUBERT",
          "DEMON",
          "PATCHWORK",
          "BOUNCER",
          "GLITCH",
          "TIME_MACHINE",
          "PANELLET",
          "OVEN",
          "OBSERVATORY",
          "PARROT",
          "NUTS",
          "CLASSIC_TACO",
          "VEGGIE_TACO",
          "SOUR-BRICK",
          "CRUNCHY_TACO",
          "MOONCAKE",
          "PUZZLEBALL",
          "FRIDGE",
          "KEY-LIME",
          "FRUIT-SALAD",
          "RECYCLER",
          "AFTER-EIGHT",
          "SNAKE",
          "NEST",
          "TURBINE",
          "TESLA-BALL",
          "CLOCKTOWER",
          "POT",
          "8-BAGEL",
          "SPIRIT",
          "COFFIN",
          "RAT-KING",
          "JELLYFISH",
          "CATERPILLAR",
          "BRAVAS",
          "SOYSAUCE",
          "CRISPS",
          "GUMMYBEAR",
          "GUMMYWORM",
          "RAINBOW_TACO",
          "PUMPKIN_PIE"}},
        {"SPAWN-ANOTHER", {"GRAVESTONE", "TYRANT", "CALCULATOR", "ROCKET", "GRAVESTONE-COOKIE"}},
        {"SCORE", {"BASKETBALL", "TENNIS", "FOOTBALL"}},
        {"REACH-SCORE", {"GAMEBALL"}},
        {"ROUND-END", {"BUNNY", "MUFFIN", "MINI-MUFFIN", "TIGER-ROLL", "EGG-TIMER", "SNOWMAN"}},
        {"MAX-ROLL", {"FORTUNE-COOKIE"}},
        {"TRANSFORM-ANOTHER", {"SHARK_PLUSH"}},
        {"SCORE-CHANGE", {"SAND"}},
        {"SHOOT",
         {"HIT-BALL", "LUNA", "CLASSIC_TACO", "VEGGIE_TACO", "CRUNCHY_TACO", "PARROT", "CHERRY",
          "RAINBOW_TACO"}},
        {"PICK-CANDY",
         {"YELLOW-CANDY", "CANDIED-APPLE", "CHOCCY-BAR", "GREEN-CANDY", "CANDY-CORN", "CANDY-PIG"}},
        {"ENTER-SHOP", {"TV-DINNER", "BATTERY", "AMBER", "ZORVEL", "TV", "INCUBATOR"}},
        {"UPGRADE-BALL", {"BATTERY", "SCRAP"}},
        {"SELL-ANOTHER", {"CAULDRON"}},
        {"REROLL-SHOP", {"CAULDRON"}},
        {"BUY-ANOTHER", {"SHRIMP", "FRIED-SHRIMP"}},
        {"BUFF",
         {"BEE", "BUSH", "MOSS", "EGG", "CATERPILLAR", "GINGERBREAD", "ROBOCOOK", "BEANS",
          "ANTIMATTER"}},
    };
    return LISTS;
}

EventManager::EventManager() : engine::Node("EventManager"), handlers_(default_handlers()) {
    queue_.resize(EVENT_QUEUE_CAPACITY);
    // Every broadcast event has its slots from the start; "SPAWN" is broadcast after the round
    // start besides its direct deliveries.
    for (const auto& [name, ids] : HARDCODED_EVENT_LISTENERS()) lists_[name];
    lists_["SPAWN"];
}

EventManager::~EventManager() = default;

// --- queries
// --------------------------------------------------------------------------------------

bool EventManager::item_listens_to(const std::string& event_name, const BallItem& item) {
    const IdSet* list = list_of(event_name);
    return list && any_listed(*list, item.get_id_list());
}

bool EventManager::has_pocket_effect(const std::string& id) {
    return POCKET_EFFECTS().count(id) > 0;
}

bool EventManager::ball_has_pocket_effect(const BallItem& item) {
    if (has_pocket_effect(item.get_id_side(0))) return true;
    return item.is_mixed() && has_pocket_effect(item.get_id_side(1));
}

// --- broadcasts
// -----------------------------------------------------------------------------------

void EventManager::run_event(const std::string& event_name, EventArg extra1, EventArg extra2) {
    if (are_events_blocked()) return;
    if (event_name == "SHOOT") {
        pockets_after_last_shot_ = 0;
    } else if (event_name == "POCKET-ANOTHER") {
        if (on_pocket_another_raised) on_pocket_another_raised();
        ++pockets_after_last_shot_;
    }
    size_t next_tail = (tail_ + 1) % EVENT_QUEUE_CAPACITY;
    if (next_tail == head_) {
        // A full ring would overwrite a waiting broadcast: refuse the new one instead.
        engine::Log::warn("Event queue is full; dropped the [%s] broadcast", event_name);
        return;
    }
    queue_[tail_] = {event_name, std::move(extra1), std::move(extra2)};
    tail_ = next_tail;
    if (busy_) return;  // the call that is draining delivers it
    busy_ = true;
    while (head_ != tail_) {
        QueuedEvent event = std::move(queue_[head_]);
        queue_[head_] = {};
        head_ = (head_ + 1) % EVENT_QUEUE_CAPACITY;
        _deliver(event);
    }
    busy_ = false;
}

void EventManager::_deliver(const QueuedEvent& event) {
    if (are_events_blocked()) return;
    auto it = lists_.find(event.name);
    if (it == lists_.end()) return;
    // Listeners joining or leaving during the delivery do not change who receives it.
    const Slots& live = it->second;
    std::array<Slot, MAX_ACTIVE_BALLS> copy;
    int count = live.count;
    std::copy_n(live.slots.begin(), count, copy.begin());
    for (int i = 0; i < count; ++i) {
        if (event.extra1.is_freed_object() || event.extra2.is_freed_object()) return;
        EventListener* listener = copy[static_cast<size_t>(i)].get();
        if (!listener || !listener->will_be_alive()) continue;
        run_event_on_ball(event.name, *listener, event.extra1, event.extra2);
    }
}

// --- direct delivery
// ------------------------------------------------------------------------------

void EventManager::run_event_on_ball(const std::string& event_name, EventListener& listener,
                                     EventArg extra1, EventArg extra2) {
    engine::Handle<engine::Object> alive(&listener.listener_object());
    BallItem* item = listener.get_item();
    if (!item) return;
    if (event_name == "BUFF" && !item_listens_to("BUFF", *item)) return;
    std::string side0 = item->get_id_side(0);
    bool mixed = item->is_mixed();
    run_event_on_ball_side(event_name, listener, side0, 0, extra1, extra2);
    if (mixed && alive && listener.get_item()) {
        run_event_on_ball_side(event_name, listener, listener.get_item()->get_id_side(1), 1, extra1,
                               extra2);
    }
}

void EventManager::run_event_on_ball_side(const std::string& event_name, EventListener& listener,
                                          const std::string& id, int side, EventArg extra1,
                                          EventArg extra2) {
    if (are_events_blocked()) return;
    if (extra1.is_freed_object() || extra2.is_freed_object()) return;
    if (listener.is_cue_ball()) return;
    BallItem* item = listener.get_item();
    if (!item) return;
    int level = item->level;
    engine::Handle<engine::Object> handle(&listener.listener_object());
    _run_handler(event_name, listener, id, side, level, extra1, extra2);
    if (handle && listener.is_on_fire())
        (void)_second_run(event_name, handle, &listener, id, side, level, extra1, extra2);
}

engine::Task<> EventManager::_second_run(std::string event_name,
                                         engine::Handle<engine::Object> listener,
                                         EventListener* raw, std::string id, int side, int level,
                                         EventArg extra1, EventArg extra2) {
    co_await engine::wait(0.1);
    if (!listener || extra1.is_freed_object() || extra2.is_freed_object()) co_return;
    if (are_events_blocked()) co_return;
    _run_handler(event_name, *raw, id, side, level, extra1, extra2);
}

void EventManager::_run_handler(const std::string& event_name, EventListener& listener,
                                const std::string& id, int side, int level, const EventArg& extra1,
                                const EventArg& extra2) {
    auto handler = handlers_.find(event_name);
    if (handler == handlers_.end() || !handler->second) return;
    const AbilityTable* table = handler->second;
    BallItem* item = listener.get_item();
    if (!item) return;
    engine::Vec2 position = listener.listener_position();
    Pocket* pocket = nullptr;
    // The gates into the pocket and placement abilities.
    if (event_name == "POCKET") {
        if (!has_pocket_effect(id)) return;
        pocket = extra1.object_as<Pocket>();
        if (pocket) {
            position = pocket->position;
        } else {
            // A ball pocketed without a pocket: a stand-in, so every pocket ability has one.
            virtual_pocket_ = std::make_unique<VirtualPocket>();
            pocket = virtual_pocket_.get();
        }
    } else if (event_name == "SPAWN") {
        std::string source = extra1.as_text();
        if (!SPAWN_EFFECTS().count(id) || source == "setup" || source == id) return;
    } else if (event_name == "HIT" && extra1.is_none()) {
        return;
    }
    auto it = table->find(id);
    if (it == table->end()) return;
    AbilityContext ctx{*this, listener, *item, extra1, extra2, level, side, id, position, pocket};
    it->second(ctx);
}

// --- listener lists
// -------------------------------------------------------------------------------

void EventManager::register_ball(EventListener& listener) {
    BallItem* item = listener.get_item();
    if (!item) return;
    std::vector<std::string> ids = item->get_id_list();
    for (auto& [name, slots] : lists_) {
        const IdSet* list = list_of(name);
        if (!list || !any_listed(*list, ids)) continue;
        if (slots.count >= MAX_ACTIVE_BALLS) continue;  // full: the listener misses this event
        slots.slots[static_cast<size_t>(slots.count++)] = {
            engine::Handle<engine::Object>(&listener.listener_object()), &listener};
    }
    if (on_listeners_changed) on_listeners_changed();
}

void EventManager::unregister_ball(EventListener& listener) {
    engine::Handle<engine::Object> who(&listener.listener_object());
    for (auto& [name, slots] : lists_) {
        for (int i = 0; i < slots.count; ++i) {
            if (!(slots.slots[static_cast<size_t>(i)].handle == who)) continue;
            // The last listener takes the freed place.
            slots.slots[static_cast<size_t>(i)] = slots.slots[static_cast<size_t>(slots.count - 1)];
            slots.slots[static_cast<size_t>(--slots.count)] = {};
            break;
        }
    }
    if (on_listeners_changed) on_listeners_changed();
}

void EventManager::reregister_ball(EventListener& listener) {
    unregister_ball(listener);
    register_ball(listener);
}

void EventManager::clear_all_listeners() {
    for (auto& [name, slots] : lists_) {
        slots.slots = {};
        slots.count = 0;
    }
}

void EventManager::deregister_shop_balls() {
    std::vector<EventListener*> shop;
    for (auto& [name, slots] : lists_)
        for (int i = 0; i < slots.count; ++i)
            if (EventListener* l = slots.slots[static_cast<size_t>(i)].get();
                l && l->is_shop_listener() && std::find(shop.begin(), shop.end(), l) == shop.end())
                shop.push_back(l);
    for (EventListener* l : shop) unregister_ball(*l);
}

void EventManager::set_handler_table(const std::string& event_name, const AbilityTable* table) {
    handlers_[event_name] = table;
}

std::vector<EventListener*> EventManager::listeners_of(const std::string& event_name) const {
    std::vector<EventListener*> out;
    auto it = lists_.find(event_name);
    if (it == lists_.end()) return out;
    for (int i = 0; i < it->second.count; ++i)
        out.push_back(it->second.slots[static_cast<size_t>(i)].get());
    return out;
}

}  // namespace game
