#include "game/run/pocket_buffs.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/run/game_manager.h"
#include "game/table/ball.h"
#include "game/table/pocket.h"

namespace game {

using engine::Vec2;

namespace {

Pocket* random_pocket(const std::vector<Pocket*>& pockets) {
    Pocket* const* pick = engine::Random::shared().pick(pockets);
    return pick ? *pick : nullptr;
}

}  // namespace

PocketBuffs::PocketBuffs(GameManager& game) : _game(game) {}

void PocketBuffs::give_random_pocket_lock() {
    std::vector<Pocket*> open;
    for (Pocket* pocket : _game.spawner.pockets)
        if (!pocket->closed && pocket->closeable) open.push_back(pocket);
    if (Pocket* pocket = random_pocket(open)) pocket->close_pocket();
}

void PocketBuffs::give_random_pocket_unlock() {
    std::vector<Pocket*> closed;
    for (Pocket* pocket : _game.spawner.pockets)
        if (pocket->closed && pocket->closeable) closed.push_back(pocket);
    if (Pocket* pocket = random_pocket(closed)) pocket->open_pocket();
}

// --- the ring of six -----------------------------------------------------------------------------

std::array<Pocket*, 2> PocketBuffs::get_adjacent_pockets(const Pocket& pocket) const {
    const std::vector<Pocket*>& ring = _game.spawner.base_pockets;
    auto found = std::find(ring.begin(), ring.end(), &pocket);
    if (found == ring.end())
        return {random_pocket(_game.spawner.pockets), random_pocket(_game.spawner.pockets)};
    size_t k = static_cast<size_t>(found - ring.begin());
    return {ring[(k + ring.size() - 1) % ring.size()], ring[(k + 1) % ring.size()]};
}

Pocket* PocketBuffs::get_next_pocket(const Pocket& pocket) const {
    const std::vector<Pocket*>& ring = _game.spawner.base_pockets;
    auto found = std::find(ring.begin(), ring.end(), &pocket);
    if (found == ring.end()) return random_pocket(_game.spawner.pockets);
    return ring[(static_cast<size_t>(found - ring.begin()) + 1) % ring.size()];
}

}  // namespace game
