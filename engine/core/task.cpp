#include "engine/core/task.h"

namespace engine {

namespace detail {

PromiseBase::~PromiseBase() {
    detach_from_scope(*this);
}

void attach_to_scope(PromiseBase& p, TaskScope* scope) {
    p.scope = scope;
    if (!scope) return;
    p.next = scope->first_;
    if (p.next) p.next->prev = &p;
    scope->first_ = &p;
}

void detach_from_scope(PromiseBase& p) {
    if (!p.scope) return;
    if (p.prev)
        p.prev->next = p.next;
    else
        p.scope->first_ = p.next;
    if (p.next) p.next->prev = p.prev;
    p.prev = p.next = nullptr;
    p.scope = nullptr;
}

}  // namespace detail

TaskScope::~TaskScope() {
    cancel_tasks();
}

void TaskScope::cancel_tasks() {
    // Destroying a frame runs its locals' destructors, which may end other tasks of this scope
    // (a Task it owned), so always restart from the head of the list.
    while (first_) {
        detail::PromiseBase* p = first_;
        std::coroutine_handle<> h = p->handle;
        detail::detach_from_scope(*p);
        h.destroy();
    }
}

size_t TaskScope::task_count() const {
    size_t n = 0;
    for (auto* p = first_; p; p = p->next) ++n;
    return n;
}

}  // namespace engine
