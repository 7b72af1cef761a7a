#pragma once
// The game's events, as the rules name them, with what each carries, how it is delivered, the
// abilities it runs and its gate. `ALL` fixes their order, which is where the event manager
// keeps each one's listeners and table.

#include <array>
#include <string>
#include <tuple>

#include "game/events/ability_families.h"
#include "game/events/event.h"
#include "game/events/event_payloads.h"
#include "game/table/event_listener.h"

namespace game::event {

/// "SPAWN" runs no placement ability for a round's rack ("setup") nor for a ball that its own
/// id placed, so a copied MIRROR does not copy again.
bool placement_gate(const std::string& id, EventListener& listener, Placement& payload);
/// "POCKET" raised without a pocket gets a fresh `VirtualPocket` standing in for one, and shows
/// at the listener.
bool pocket_gate(const std::string& id, EventListener& listener, Pocketing& payload);
/// A table ball acts on a shot or a contact only while it is on the table: a burning ball's
/// second run comes 0.1 s after its first.
template <class P>
bool alive_gate(const std::string&, EventListener& listener, P&) {
    return listener.will_be_alive();
}
/// A ball contact also needs the ball touched to be there.
bool contact_gate(const std::string& id, EventListener& listener, Contact& payload);
/// Every side that changes shows the "transform" effect on its listener, whatever its id.
bool transform_gate(const std::string& id, EventListener& listener, NoPayload& payload);

/// "POCKET-ANOTHER" does not reach the ball that went down.
bool pocket_another_gate(const std::string& id, EventListener& listener, Pocketing& payload);

inline constexpr Event<NoPayload> ROUND_START{{0, "ROUND-START", Delivery::BROADCAST},
                                              &round_start_abilities};
inline constexpr Event<Placement> SPAWN{
    {1, "SPAWN", Delivery::BROADCAST_AND_DIRECT}, &spawn_effect_abilities, &placement_gate};
inline constexpr Event<BallPlaced> SPAWN_ANOTHER{{2, "SPAWN-ANOTHER", Delivery::BROADCAST},
                                                 &spawn_another_abilities};
inline constexpr Event<Amount> SCORE_CHANGE{{3, "SCORE-CHANGE", Delivery::BROADCAST_AND_DIRECT},
                                            &score_change_abilities};
inline constexpr Event<Shot> SHOOT{
    {4, "SHOOT", Delivery::BROADCAST}, &shot_abilities, &alive_gate<Shot>};
inline constexpr Event<Pocketing> POCKET_ANOTHER{
    {5, "POCKET-ANOTHER", Delivery::BROADCAST}, &pocket_another_abilities, &pocket_another_gate};
inline constexpr Event<Pocketing> POCKET{
    {6, "POCKET", Delivery::DIRECT}, &pocket_effect_abilities, &pocket_gate};
inline constexpr Event<Contact> HIT{{7, "HIT", Delivery::DIRECT}, &hit_abilities, &contact_gate};
inline constexpr Event<NoPayload> HIT_WALL{
    {8, "HIT-WALL", Delivery::DIRECT}, &hit_wall_abilities, &alive_gate<NoPayload>};
inline constexpr Event<Buff> BUFF{{9, "BUFF", Delivery::DIRECT_TO_LISTENERS}, &buff_abilities};
inline constexpr Event<ScoreAdded> SCORE{{10, "SCORE", Delivery::BROADCAST}, &score_abilities};
inline constexpr Event<NoPayload> REACH_SCORE{{11, "REACH-SCORE", Delivery::BROADCAST},
                                              &reach_score_abilities};
inline constexpr Event<NoPayload> ROUND_END{{12, "ROUND-END", Delivery::BROADCAST},
                                            &round_end_abilities};
inline constexpr Event<DiceRoll> MAX_ROLL{{13, "MAX-ROLL", Delivery::BROADCAST},
                                          &max_roll_abilities};
inline constexpr Event<NoPayload> TRANSFORM{
    {14, "TRANSFORM", Delivery::DIRECT}, &transform_abilities, &transform_gate};
inline constexpr Event<Affected> TRANSFORM_ANOTHER{{15, "TRANSFORM-ANOTHER", Delivery::BROADCAST},
                                                   &transform_another_abilities};
inline constexpr Event<NoPayload> PICKUP_DROPLET{{16, "PICKUP-DROPLET", Delivery::DIRECT},
                                                 &pickup_droplet_abilities};
inline constexpr Event<NoPayload> PICK_CANDY{{17, "PICK-CANDY", Delivery::BROADCAST},
                                             &pick_candy_abilities};
/// Reaches nobody: no item answers it.
inline constexpr Event<Amount> GAIN_MONEY{{18, "GAIN-MONEY", Delivery::BROADCAST}};
inline constexpr Event<NoPayload> ENTER_SHOP{{19, "ENTER-SHOP", Delivery::BROADCAST},
                                             &enter_shop_abilities};
inline constexpr Event<NoPayload> REROLL_SHOP{{20, "REROLL-SHOP", Delivery::BROADCAST},
                                              &shop_reroll_abilities};
inline constexpr Event<Purchase> BUY_ANOTHER{{21, "BUY-ANOTHER", Delivery::BROADCAST},
                                             &shop_buy_another_abilities};
inline constexpr Event<Purchase> BUY{{22, "BUY", Delivery::DIRECT}, &shop_buy_abilities};
inline constexpr Event<Affected> SELL_ANOTHER{{23, "SELL-ANOTHER", Delivery::BROADCAST},
                                              &shop_sell_abilities};
inline constexpr Event<NoPayload> SELL_SELF{{24, "SELL-SELF", Delivery::DIRECT},
                                            &shop_sell_self_abilities};
inline constexpr Event<Affected> UPGRADE_BALL{{25, "UPGRADE-BALL", Delivery::BROADCAST},
                                              &shop_upgrade_abilities};

/// Every event, typed, in the order of their indices.
inline constexpr auto DESCRIPTORS =
    std::tie(ROUND_START, SPAWN, SPAWN_ANOTHER, SCORE_CHANGE, SHOOT, POCKET_ANOTHER, POCKET, HIT,
             HIT_WALL, BUFF, SCORE, REACH_SCORE, ROUND_END, MAX_ROLL, TRANSFORM, TRANSFORM_ANOTHER,
             PICKUP_DROPLET, PICK_CANDY, GAIN_MONEY, ENTER_SHOP, REROLL_SHOP, BUY_ANOTHER, BUY,
             SELL_ANOTHER, SELL_SELF, UPGRADE_BALL);
/// The same, as what every event has.
inline constexpr auto ALL = std::apply(
    [](const auto&... events) {
        return std::array<const EventInfo*, sizeof...(events)>{&events...};
    },
    DESCRIPTORS);

static_assert(
    [] {
        for (size_t i = 0; i < ALL.size(); ++i)
            if (ALL[i]->index != static_cast<int>(i)) return false;
        return true;
    }(),
    "an event's index is its place in ALL");

}  // namespace game::event
