#include "game/events/events.h"

#include "game/events/event_listener.h"
#include "game/table/ball.h"
#include "game/table/virtual_pocket.h"

namespace game::event {

bool placement_gate(const std::string& id, const EventListener&, Placement& payload) {
    return payload.source != "setup" && payload.source != id;
}

bool pocket_another_gate(const std::string&, const EventListener& listener, Pocketing& payload) {
    const EventListener* pocketed = payload.ball.get();
    return pocketed != &listener;
}

bool pocket_gate(const std::string&, const EventListener& listener, Pocketing& payload) {
    if (!payload.pocket.is_null()) return true;
    payload.stand_in = std::make_shared<VirtualPocket>();
    payload.pocket = payload.stand_in.get();
    payload.position = listener.listener_position();
    return true;
}

bool contact_gate(const std::string& id, const EventListener& listener, Contact& payload) {
    return alive_gate(id, listener, payload) && payload.other.get();
}

}  // namespace game::event
