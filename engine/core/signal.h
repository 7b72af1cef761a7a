#pragma once
// Signals: observer callbacks whose connections die with their owner, so no callback ever runs
// on a freed object. A signal can also be awaited from a Task.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {

using ConnectionId = uint64_t;

template <class... Args>
class Signal;

namespace detail {

template <class... Args>
struct SignalAwaiter {
    Signal<Args...>* signal;
    std::shared_ptr<std::optional<std::tuple<Args...>>> result =
        std::make_shared<std::optional<std::tuple<Args...>>>();
    bool await_ready() const noexcept { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Resumer resumer = Resumer::of(h);
        auto out = result;
        signal->add_guarded(resumer.alive, [resumer, out](const Args&... args) {
            out->emplace(args...);
            resumer.resume();
        });
    }
    auto await_resume() {
        if constexpr (sizeof...(Args) == 0) {
            return;
        } else if constexpr (sizeof...(Args) == 1) {
            return std::get<0>(std::move(**result));
        } else {
            return std::move(**result);
        }
    }
};

}  // namespace detail

template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (state_) state_->destroyed = true;
    }

    /// Connects `fn`, owned by `owner`: once the owner is gone the connection is dropped.
    ConnectionId connect(Object* owner, Callback fn) { return _add(owner, std::move(fn), false); }
    /// Like connect, but the connection is dropped after its first call.
    ConnectionId connect_once(Object* owner, Callback fn) {
        return _add(owner, std::move(fn), true);
    }
    /// A connection that lives as long as the signal (for owners that outlive it).
    ConnectionId connect_static(Callback fn) { return _add(nullptr, std::move(fn), false); }

    void disconnect(ConnectionId id) {
        for (Slot& s : _state().slots)
            if (s.id == id) s.dead = true;
    }
    void disconnect_all(const Object* owner) {
        for (Slot& s : _state().slots)
            if (s.has_owner && s.owner.get() == owner) s.dead = true;
    }
    bool is_connected(ConnectionId id) const {
        if (!state_) return false;
        for (const Slot& s : state_->slots)
            if (s.id == id && _live(s)) return true;
        return false;
    }
    size_t connection_count() const {
        size_t n = 0;
        if (state_)
            for (const Slot& s : state_->slots) n += _live(s) ? 1 : 0;
        return n;
    }

    /// Calls every live connection in connection order. Connections made during the emission
    /// are not called by it; owners freed during it are skipped.
    void emit(const Args&... args) {
        if (!state_) return;
        std::shared_ptr<State> keep = state_;  // a callback may destroy this signal
        size_t count = keep->slots.size();
        ++keep->emitting;
        for (size_t i = 0; i < count && !keep->destroyed; ++i) {
            Slot& s = keep->slots[i];
            if (!_live(s)) {
                s.dead = true;
                continue;
            }
            if (s.once) s.dead = true;
            Callback fn = s.fn;  // the slot list may grow while it runs
            fn(args...);
        }
        if (--keep->emitting == 0) _compact(*keep);
    }

    /// `co_await signal` suspends until the next emission and yields its arguments: nothing for
    /// a signal without arguments, the value for one, a tuple for several.
    auto operator co_await() { return detail::SignalAwaiter<Args...>{this}; }

private:
    friend struct detail::SignalAwaiter<Args...>;
    struct Slot {
        ConnectionId id;
        Handle<Object> owner;
        bool has_owner;
        bool once;
        bool dead = false;
        std::weak_ptr<bool> guard;  // set for awaiting coroutines
        bool has_guard = false;
        Callback fn;
    };
    struct State {
        std::vector<Slot> slots;
        ConnectionId next_id = 1;
        int emitting = 0;
        bool destroyed = false;
    };

    State& _state() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }
    static bool _live(const Slot& s) {
        if (s.dead) return false;
        if (s.has_owner && !s.owner) return false;
        if (s.has_guard && s.guard.expired()) return false;
        return true;
    }
    ConnectionId _add(Object* owner, Callback fn, bool once) {
        State& st = _state();
        ConnectionId id = st.next_id++;
        st.slots.push_back(Slot{
            id, Handle<Object>(owner), owner != nullptr, once, false, {}, false, std::move(fn)});
        return id;
    }
    void add_guarded(std::weak_ptr<bool> guard, Callback fn) {
        State& st = _state();
        st.slots.push_back(
            Slot{st.next_id++, {}, false, true, false, std::move(guard), true, std::move(fn)});
    }
    static void _compact(State& st) {
        std::erase_if(st.slots, [](const Slot& s) { return !_live(s); });
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
