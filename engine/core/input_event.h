#pragma once

namespace engine {

/// The base of every input event the tree hands out. The input layer defines the concrete kinds;
/// a phase that uses an event marks it handled and later phases no longer see it.
class InputEvent {
public:
    virtual ~InputEvent() = default;

    bool is_handled() const { return handled_; }
    void set_handled() { handled_ = true; }

private:
    bool handled_ = false;
};

}  // namespace engine
