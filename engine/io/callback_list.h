#pragma once
// Listeners called in connection order; a stand-in for the core's signals, with the same
// connect and emit calls, until they are available to this layer.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(const Args&...)>;

    void connect_static(Callback fn) { callbacks_.push_back(std::move(fn)); }
    void emit(const Args&... args) {
        // A listener may connect another; the copy keeps the loop valid.
        std::vector<Callback> current = callbacks_;
        for (auto& fn : current) fn(args...);
    }
    std::size_t connection_count() const { return callbacks_.size(); }

private:
    std::vector<Callback> callbacks_;
};

}  // namespace engine
