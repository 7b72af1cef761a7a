#pragma once
// An action named once, for the polls made every frame.

#include <cstdint>
#include <string>

namespace engine {

class Input;

/// The name of an input action, with where the last input that was asked keeps its state:
/// polling through it finds the state at the first poll and goes straight to it after that,
/// where a poll by name searches the actions each time. Declared once (a constant of the code
/// that polls), never built per poll.
class InputAction {
public:
    explicit InputAction(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    friend class Input;
    std::string name_;
    // Whose actions the state was found among, as they stood then (see Input::layout_).
    mutable const Input* input_ = nullptr;
    mutable uint64_t layout_ = 0;
    mutable const void* state_ = nullptr;
};

}  // namespace engine
