#pragma once
// What a ball item asks of the run it belongs to: the number ball that shows a score, and whether
// the run is creative (everything free). The run's state lives above the records (`Global`
// answers), so the item asks through this; the newest answerer is current while two exist (a
// test building its own beside the game's), and the previous one answers again once it goes.

#include "game/data/ball_resource.h"

#include <cassert>
#include <cstdint>

namespace game {

class ItemRun {
public:
    static const ItemRun& current() {
        assert(current_ && "ball item used before its run was constructed");
        return *current_;
    }

    /// The number-ball definition that shows a score; null before the content is there.
    virtual BallResourcePtr get_upgraded_number_ball(int64_t value) const = 0;
    virtual bool is_creative_run() const = 0;

    ItemRun(const ItemRun&) = delete;
    ItemRun& operator=(const ItemRun&) = delete;

protected:
    ItemRun() : previous_(current_) { current_ = this; }
    virtual ~ItemRun() {
        if (current_ == this) current_ = previous_;
    }

private:
    static inline const ItemRun* current_ = nullptr;
    const ItemRun* previous_;
};

}  // namespace game
