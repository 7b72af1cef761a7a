#include "game/services/wisp_registry.h"

#include "game/run/game_manager.h"

namespace game {

WispRegistry::WispRegistry(const engine::Handle<GameManager>& game) : _game(game) {}

void WispRegistry::add_wisp(RegisteredWisp& wisp) {
    if (const GameManager* game = _game.get(); game && game->round.round_end_done) {
        wisp.kill_wisp();
        return;
    }
    active_wisps.emplace_back(&wisp);
    if (active_wisps.size() >= MAX_WISPS) {
        active_wisps.pop_back();
        wisp.refuse();
    }
}

void WispRegistry::remove_wisp(RegisteredWisp& wisp) {
    std::erase_if(active_wisps, [&](const auto& handle) { return handle.get() == &wisp; });
}

void WispRegistry::terminate_wisps() {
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
