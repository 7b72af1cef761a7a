#pragma once
// The single global objects of the game reach each other as `X::get()`. The object that is alive
// answers; the newest one wins while two exist (a test building its own beside the game's), and
// the previous one answers again once the newer is destroyed.

#include <cassert>

namespace game {

template <class T>
class Service {
public:
    static T& get() {
        assert(_current && "service used before it was constructed");
        return *_current;
    }
    /// The live instance, or null when none was constructed.
    static T* get_if() { return _current; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : _previous(_current) { _current = static_cast<T*>(this); }
    ~Service() {
        if (_current == static_cast<T*>(this)) _current = _previous;
    }

private:
    static inline T* _current = nullptr;
    T* _previous;
};

}  // namespace game
