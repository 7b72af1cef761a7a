#pragma once
// Coroutines that wait for a timer, a frame, a signal or another task and then go on.
//
// A Task starts at once and runs synchronously up to its first wait. It belongs to a scope: the
// first argument of the coroutine that is a TaskScope (for member coroutines of a Node or a
// service, that is the object itself). Destroying the scope destroys its suspended tasks without
// resuming them. A coroutine with no scope among its arguments is owned by the returned Task
// object instead, which is how `co_await other_task()` works for helpers.
//
// Sequences that outlive the object they act on belong to a long-lived scope, take their
// arguments by value and re-check handles after each wait.

#include <coroutine>
#include <cstdlib>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

class TaskScope;
template <class T = void>
class [[nodiscard]] Task;

namespace detail {

/// What every awaiter needs from the coroutine it suspends: a token that expires when the
/// coroutine frame is destroyed, so a late wake-up never resumes a dead frame.
struct PromiseBase {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    TaskScope* scope = nullptr;
    PromiseBase* prev = nullptr;  // intrusive list of the scope's tasks
    PromiseBase* next = nullptr;
    std::coroutine_handle<> handle;

    ~PromiseBase();
};

/// A suspended coroutine and the token telling whether it may still be resumed.
struct Resumer {
    std::coroutine_handle<> handle;
    std::weak_ptr<bool> alive;

    template <class P>
    static Resumer of(std::coroutine_handle<P> h) {
        return {h, h.promise().alive};
    }
    bool can_resume() const { return handle && !alive.expired(); }
    void resume() const {
        if (can_resume()) handle.resume();
    }
};

template <class T>
struct TaskState {
    bool done = false;
    std::optional<T> value;
    Resumer continuation;
};

template <>
struct TaskState<void> {
    bool done = false;
    Resumer continuation;
};

template <class T>
constexpr bool is_scope_v = std::is_base_of_v<TaskScope, std::remove_cvref_t<T>>;

template <class First, class... Rest>
TaskScope* find_scope(First& first, Rest&... rest);

inline TaskScope* find_scope() {
    return nullptr;
}

template <class First, class... Rest>
TaskScope* find_scope(First& first, Rest&... rest) {
    if constexpr (is_scope_v<First>) {
        return static_cast<TaskScope*>(&first);
    } else if constexpr (std::is_pointer_v<std::remove_cvref_t<First>> &&
                         is_scope_v<std::remove_pointer_t<std::remove_cvref_t<First>>>) {
        if (first) return static_cast<TaskScope*>(first);
        return find_scope(rest...);
    } else {
        return find_scope(rest...);
    }
}

void attach_to_scope(PromiseBase& p, TaskScope* scope);

template <class T>
struct TaskAwaiter {
    std::shared_ptr<TaskState<T>> state;
    bool await_ready() const noexcept { return !state || state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->continuation = Resumer::of(h);
    }
    std::optional<T> await_resume() { return state ? state->value : std::nullopt; }
};

template <>
struct TaskAwaiter<void> {
    std::shared_ptr<TaskState<void>> state;
    bool await_ready() const noexcept { return !state || state->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        state->continuation = Resumer::of(h);
    }
    void await_resume() noexcept {}
};
void detach_from_scope(PromiseBase& p);

}  // namespace detail

/// Owns the tasks started on it. Node and long-lived services derive from it.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    virtual ~TaskScope();

    /// Keeps `task` until it finishes or this scope goes. A coroutine started with no scope
    /// among its arguments belongs to its Task object; this hands it over, so a sequence can
    /// outlive the object that began it. A task that has a scope of its own stays there.
    void run(Task<void> task);
    /// Destroys every suspended task of this scope without resuming it.
    void cancel_tasks();
    size_t task_count() const;

private:
    friend void detail::attach_to_scope(detail::PromiseBase&, TaskScope*);
    friend void detail::detach_from_scope(detail::PromiseBase&);
    detail::PromiseBase* first_ = nullptr;
};

namespace detail {

template <class T>
struct PromiseCommon : PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    bool owned_by_task = false;

    PromiseCommon() = default;
    template <class... Args>
    explicit PromiseCommon(Args&... args) {
        scope = find_scope(args...);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            P& p = h.promise();
            Resumer next = p.state->continuation;
            p.state->continuation = {};
            if (!p.owned_by_task) h.destroy();  // scope-owned frames free themselves on completion
            if (next.can_resume()) return next.handle;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::abort(); }  // we do not use exceptions
};

/// Where a finished coroutine leaves its result.
template <class T>
struct PromiseReturn : PromiseCommon<T> {
    using PromiseCommon<T>::PromiseCommon;
    template <class V>
    void return_value(V&& v) {
        this->state->value.emplace(std::forward<V>(v));
        this->state->done = true;
    }
};

template <>
struct PromiseReturn<void> : PromiseCommon<void> {
    using PromiseCommon<void>::PromiseCommon;
    void return_void() { this->state->done = true; }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseReturn<T> {
        using detail::PromiseReturn<T>::PromiseReturn;
        Task get_return_object() {
            auto h = std::coroutine_handle<promise_type>::from_promise(*this);
            this->handle = h;
            detail::attach_to_scope(*this, this->scope);
            this->owned_by_task = this->scope == nullptr;
            return Task(this->state,
                        this->owned_by_task ? h : std::coroutine_handle<promise_type>{});
        }
    };

    Task() = default;
    Task(Task&& o) noexcept : state_(std::move(o.state_)), owned_(std::exchange(o.owned_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            _release();
            state_ = std::move(o.state_);
            owned_ = std::exchange(o.owned_, {});
        }
        return *this;
    }
    ~Task() { _release(); }

    bool is_done() const { return state_ && state_->done; }
    /// The result once done.
    const std::optional<T>& result() const requires(!std::is_void_v<T>) { return state_->value; }

    /// Yields the result (nothing if the task was destroyed before it returned).
    detail::TaskAwaiter<T> operator co_await() const noexcept { return {state_}; }

private:
    friend class TaskScope;
    Task(std::shared_ptr<detail::TaskState<T>> s, std::coroutine_handle<promise_type> owned)
        : state_(std::move(s)), owned_(owned) {}
    void _release() {
        if (owned_) owned_.destroy();
        owned_ = {};
    }
    void hand_to(TaskScope& scope) {
        if (!owned_) return;
        if (state_->done) {
            _release();
            return;
        }
        promise_type& promise = owned_.promise();
        detail::attach_to_scope(promise, &scope);
        promise.owned_by_task = false;  // from now on it frees itself when it finishes
        owned_ = {};
    }
    std::shared_ptr<detail::TaskState<T>> state_;
    std::coroutine_handle<promise_type> owned_;
};

inline void TaskScope::run(Task<void> task) {
    task.hand_to(*this);
}

}  // namespace engine
