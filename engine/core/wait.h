#pragma once
// What a Task can wait for. All of them act on the current SceneTree.
//
//   co_await wait(0.2);            // game time: stands still while the tree is paused
//   co_await wait_unpaused(0.3);   // runs on while paused
//   co_await next_frame();         // the next rendered frame
//   co_await physics_frames(2);    // two physics steps taken while not paused

#include <coroutine>

#include "engine/core/scene_tree.h"

namespace engine {

namespace detail {

struct TimeAwaiter {
    double seconds;
    bool pausable;
    bool await_ready() const noexcept { return SceneTree::current() == nullptr; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SceneTree::current()->schedule_resume(seconds, pausable, Resumer::of(h));
    }
    void await_resume() const noexcept {}
};

struct FrameAwaiter {
    bool await_ready() const noexcept { return SceneTree::current() == nullptr; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SceneTree::current()->schedule_next_frame(Resumer::of(h));
    }
    void await_resume() const noexcept {}
};

struct PhysicsAwaiter {
    int count;
    bool await_ready() const noexcept { return count <= 0 || SceneTree::current() == nullptr; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        SceneTree::current()->schedule_physics_frames(count, Resumer::of(h));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

/// Waits `seconds` of game time (standing still while the tree is paused).
inline detail::TimeAwaiter wait(double seconds) {
    return {seconds, true};
}
/// Waits `seconds` whether or not the tree is paused.
inline detail::TimeAwaiter wait_unpaused(double seconds) {
    return {seconds, false};
}
inline detail::FrameAwaiter next_frame() {
    return {};
}
inline detail::PhysicsAwaiter physics_frames(int count) {
    return {count};
}

}  // namespace engine
