/*
 * Filters event deliveries: each gate gets one listener and the event's payload, and returns
 * whether the listener's ability may run. Two gates also act: `pocket_gate` completes the payload
 * that is passed on, and `transform_gate` spawns an effect.
 */
#include "game/events/events.h"

#include "game/effects/effect_manager.h"
#include "game/table/ball.h"
#include "game/table/event_listener.h"
#include "game/table/virtual_pocket.h"

namespace game::event {

bool placement_gate(const std::string& id, EventListener&, Placement& payload) {
    return payload.source != "setup" && payload.source != id;
}

bool pocket_another_gate(const std::string&, EventListener& listener, Pocketing& payload) {
    // Compared by address, so a null ball matches no listener and all of them pass.
    const EventListener* pocketed = payload.ball.get();
    return pocketed != &listener;
}

bool pocket_gate(const std::string&, EventListener& listener, Pocketing& payload) {
    if (!payload.pocket.is_null()) return true;
    // `stand_in` shares ownership of the new pocket, while `pocket` is only set from its raw
    // pointer.
    payload.stand_in = std::make_shared<VirtualPocket>();
    payload.pocket = payload.stand_in.get();
    payload.position = listener.listener_position();
    return true;
}

bool contact_gate(const std::string& id, EventListener& listener, Contact& payload) {
    return alive_gate(id, listener, payload) && payload.other.get();
}

bool transform_gate(const std::string&, EventListener& listener, NoPayload&) {
    EffectManager::get().spawn("transform", listener.listener_position(), 0.0f,
                               dynamic_cast<engine::Node*>(&listener.listener_object()));
    return true;
}

}  // namespace game::event
