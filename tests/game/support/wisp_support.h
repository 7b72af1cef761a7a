#pragma once
// What a test of a wisp-borne action asks of the flying wisps: how many fly, where they go, and
// landing them all at once.

#include "game/effects/wisp.h"
#include "game/services/global.h"

#include <vector>

namespace game::test {

/// The wisps flying now, in the order they were sent.
inline std::vector<Wisp*> flying_wisps() {
    std::vector<Wisp*> out;
    for (const auto& handle : Global::get().wisps.active_wisps)
        if (auto* wisp = dynamic_cast<Wisp*>(handle.get())) out.push_back(wisp);
    return out;
}

/// Every flying wisp delivers its cargo now.
inline void land_wisps() {
    Global::get().wisps.terminate_wisps();
}

}  // namespace game::test
