/*
 * Holds handles to the flying wisps and decides who joins: a closed gate kills the newcomer, a
 * full list refuses it. Ending them all empties the list first, then calls each wisp still alive.
 */
#include "game/services/wisp_registry.h"

namespace game {

void WispRegistry::set_gate(const engine::Object& owner, const Gate& gate) {
    gate_owner_ = &owner;
    gate_ = &gate;
}

void WispRegistry::unset_gate(const Gate& gate) {
    // A gate that was already replaced must not clear its successor.
    if (gate_ != &gate) return;
    gate_owner_.reset();
    gate_ = nullptr;
}

bool WispRegistry::is_closed() const {
    // The owner is checked before `gate_` is used, because the raw pointer would dangle once the
    // owner is freed.
    return gate_ && gate_owner_.get() && gate_->is_closed_to_wisps();
}

void WispRegistry::add_wisp(RegisteredWisp& wisp) {
    if (is_closed()) {
        wisp.kill_wisp();
        return;
    }
    active_wisps.emplace_back(&wisp);
    // The 500th entry is taken out again, so at most 499 stay.
    if (active_wisps.size() >= MAX_WISPS) {
        active_wisps.pop_back();
        wisp.refuse();
    }
}

void WispRegistry::remove_wisp(RegisteredWisp& wisp) {
    std::erase_if(active_wisps, [&](const auto& handle) { return handle.get() == &wisp; });
}

void WispRegistry::terminate_wisps() {
    // Moved out first, so a wisp that adds or removes entries during its call cannot disturb this
    // loop.
    auto wisps = std::move(active_wisps);
    active_wisps.clear();
    for (const auto& handle : wisps)
        if (RegisteredWisp* wisp = handle.get()) wisp->terminate();
}

void WispRegistry::clear_wisps() {
    auto wisps = std::move(active_wisps);
    active_wisps.clear();
    for (const auto& handle : wisps)
        if (RegisteredWisp* wisp = handle.get()) wisp->kill_wisp();
}

}  // namespace game
