#include "game/events/event_payloads.h"

#include "game/table/ball.h"
#include "game/table/pocket.h"

namespace game {

namespace {

/// Given an object that has been freed since; an empty handle was never given one.
template <class T>
bool freed(const engine::Handle<T>& handle) {
    return !handle.is_null() && !handle;
}

}  // namespace

bool BallPlaced::gone() const {
    return freed(ball);
}

bool Pocketing::gone() const {
    return freed(ball) || freed(pocket);
}

bool Contact::gone() const {
    return freed(other);
}

bool ScoreAdded::gone() const {
    return freed(source);
}

bool DiceRoll::gone() const {
    return freed(dice);
}

}  // namespace game
