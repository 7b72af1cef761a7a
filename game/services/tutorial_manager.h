#pragma once
// The tutorial hints the game asks for. No hint is shown: every request is refused and remembered,
// so the game's requests can be followed, and the objects hints point at are registered by name.

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/services/service.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class TutorialManager : public Service<TutorialManager> {
public:
    /// Shows the hint `id` when it may; true when it did.
    bool check_specific(const std::string& id, engine::Vec2 pos = {},
                        engine::Node* object = nullptr, bool skip_checks = false) {
        (void)pos;
        (void)object;
        (void)skip_checks;
        requested.push_back(id);
        return false;
    }
    /// No hint is showing.
    bool is_free() const { return true; }
    /// Closes any hint at once.
    void cancel() {}

    /// Objects hints point at, by name ("player_ball").
    std::map<std::string, engine::Handle<engine::Node>> extra_objects;
    /// Every hint asked for, in order.
    std::vector<std::string> requested;
};

}  // namespace game
