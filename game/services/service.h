#pragma once
// The single global objects of the game reach each other as `X::get()`. They always exist while
// the game runs (tests build the ones they reach), so no caller asks whether one does. The newest
// one wins while two exist (a test building its own beside the game's), and the previous one
// answers again once the newer is destroyed.

#include <cassert>

namespace game {

template <class T>
class Service {
public:
    static T& get() {
        assert(current_ && "service used before it was constructed");
        return *static_cast<T*>(current_);
    }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    // The base pointer is kept, not a T*: while this constructor runs the object is not a T yet,
    // so the downcast waits until someone asks for the finished service.
    Service() : previous_(current_) { current_ = this; }
    ~Service() {
        if (current_ == this) current_ = previous_;
    }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace game
