#pragma once
// Value animation. A tween runs steps in sequence; each step runs its tweeners in parallel.
//
//   Tween& t = node.create_tween();
//   t.tween_property<Vec2>([&]{ return n.position(); }, [&](Vec2 p){ n.set_position(p); },
//                          target, 0.3).set_trans(Transition::BACK).set_ease(Ease::OUT);
//   t.parallel().tween_method<float>(set_alpha, 1.0f, 0.0f, 0.3);
//   t.tween_callback([h = n.handle()] { if (auto* p = h.get()) p->queue_free(); });
//
// A tween bound to a node dies with it and follows its pause; otherwise it stands still while
// the tree is paused, unless its pause mode is PROCESS.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"

namespace engine {

class Node;
class SceneTree;

enum class TweenPauseMode {
    BOUND,    ///< follows the bound node's process mode (STOP when unbound)
    STOP,     ///< stands still while the tree is paused
    PROCESS,  ///< runs on while the tree is paused
};

/// One animated piece of a tween step.
class Tweener {
public:
    virtual ~Tweener() = default;
    Tweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    Tweener& set_trans(Transition t) {
        trans_ = t;
        return *this;
    }
    Tweener& set_ease(Ease e) {
        ease_ = e;
        return *this;
    }

protected:
    friend class Tween;
    /// Called when the step starts.
    virtual void start() {}
    /// Advances to `elapsed` seconds since the step started; true once finished.
    virtual bool update(double elapsed) = 0;

    double delay_ = 0.0;
    Transition trans_ = Transition::LINEAR;
    Ease ease_ = Ease::IN_OUT;
};

template <class T>
T interpolate_value(const T& from, const T& to, double w) {
    return static_cast<T>(from + (to - from) * static_cast<float>(w));
}
template <>
inline double interpolate_value<double>(const double& from, const double& to, double w) {
    return from + (to - from) * w;
}
template <>
inline Color interpolate_value<Color>(const Color& from, const Color& to, double w) {
    return from.lerp(to, static_cast<float>(w));
}

/// Animates a value of type T from a start to an end through a setter.
template <class T>
class ValueTweener : public Tweener {
public:
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T to, double duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to), duration_(duration) {}
    ValueTweener(std::function<void(T)> setter, T from, T to, double duration)
        : setter_(std::move(setter)), from_(from), to_(to), duration_(duration), has_from_(true) {}

    /// Starts from this value instead of the one read when the step begins.
    ValueTweener& from(T value) {
        from_ = value;
        has_from_ = true;
        return *this;
    }
    /// Treats the end value as an offset from the start.
    ValueTweener& as_relative() {
        relative_ = true;
        return *this;
    }
    ValueTweener& set_delay(double s) { return static_cast<ValueTweener&>(Tweener::set_delay(s)); }
    ValueTweener& set_trans(Transition t) {
        return static_cast<ValueTweener&>(Tweener::set_trans(t));
    }
    ValueTweener& set_ease(Ease e) { return static_cast<ValueTweener&>(Tweener::set_ease(e)); }

protected:
    void start() override { started_ = false; }
    bool update(double elapsed) override {
        double t = elapsed - delay_;
        if (t < 0.0) return false;
        if (!started_) {
            started_ = true;
            if (!has_from_ && getter_) from_ = getter_();
            end_ = relative_ ? static_cast<T>(from_ + to_) : to_;
        }
        double progress = duration_ > 0.0 ? t / duration_ : 1.0;
        bool done = progress >= 1.0;
        double w = ease(trans_, ease_, done ? 1.0 : progress);
        setter_(done ? end_ : interpolate_value(from_, end_, w));
        return done;
    }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T from_{};
    T to_{};
    T end_{};
    double duration_;
    bool has_from_ = false;
    bool relative_ = false;
    bool started_ = false;
};

class IntervalTweener : public Tweener {
public:
    explicit IntervalTweener(double seconds) : seconds_(seconds) {}

protected:
    bool update(double elapsed) override { return elapsed >= seconds_ + delay_; }

private:
    double seconds_;
};

class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    CallbackTweener& set_delay(double s) {
        return static_cast<CallbackTweener&>(Tweener::set_delay(s));
    }

protected:
    void start() override { called_ = false; }
    bool update(double elapsed) override {
        if (elapsed < delay_) return false;
        if (!called_) {
            called_ = true;
            fn_();
        }
        return true;
    }

private:
    std::function<void()> fn_;
    bool called_ = false;
};

class Tween : public Object {
public:
    explicit Tween(SceneTree& tree);

    template <class T>
    ValueTweener<T>& tween_property(std::function<T()> getter, std::function<void(T)> setter, T to,
                                    double duration) {
        return _append(
            std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration));
    }
    template <class T>
    ValueTweener<T>& tween_method(std::function<void(T)> setter, T from, T to, double duration) {
        return _append(std::make_unique<ValueTweener<T>>(std::move(setter), from, to, duration));
    }
    IntervalTweener& tween_interval(double seconds) {
        return _append(std::make_unique<IntervalTweener>(seconds));
    }
    CallbackTweener& tween_callback(std::function<void()> fn) {
        return _append(std::make_unique<CallbackTweener>(std::move(fn)));
    }

    /// Every following tweener runs alongside the previous one (or, with false, after it).
    Tween& set_parallel(bool parallel = true) {
        parallel_all_ = parallel;
        return *this;
    }
    /// The next tweener runs alongside the previous one.
    Tween& parallel() {
        parallel_next_ = true;
        return *this;
    }
    /// The next tweener starts a new step, even in parallel mode.
    Tween& chain() {
        chain_next_ = true;
        return *this;
    }
    /// Defaults for the tweeners appended after this call.
    Tween& set_trans(Transition t) {
        default_trans_ = t;
        return *this;
    }
    Tween& set_ease(Ease e) {
        default_ease_ = e;
        return *this;
    }
    Tween& set_pause_mode(TweenPauseMode mode) {
        pause_mode_ = mode;
        return *this;
    }
    Tween& set_speed_scale(double scale) {
        speed_scale_ = scale;
        return *this;
    }
    /// Runs the whole sequence `loops` times; 0 loops for ever.
    Tween& set_loops(int loops = 0) {
        loops_ = loops;
        return *this;
    }
    Tween& bind_node(Node& node);

    /// Stops the tween for good; no further callbacks run.
    void kill() { killed_ = true; }
    bool is_running() const { return !killed_ && !finished_; }
    bool is_valid() const { return !killed_; }

    /// Emitted once when the last step finishes (not when killed).
    Signal<> finished;

private:
    friend class SceneTree;
    template <class W>
    W& _append(std::unique_ptr<W> w) {
        W& ref = *w;
        ref.set_trans(default_trans_);
        ref.set_ease(default_ease_);
        bool join = !steps_.empty() && !chain_next_ && (parallel_next_ || parallel_all_);
        if (!join) steps_.emplace_back();
        steps_.back().push_back(std::move(w));
        parallel_next_ = chain_next_ = false;
        return ref;
    }
    /// Advances by `delta`; true when the tween is over and can be dropped.
    bool _advance(double delta, bool tree_paused);
    bool can_run(bool tree_paused) const;

    SceneTree* tree_;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::vector<bool> step_done_;
    size_t current_ = 0;
    double elapsed_ = 0.0;
    bool step_started_ = false;
    Handle<Node> bound_;
    bool is_bound_ = false;
    TweenPauseMode pause_mode_ = TweenPauseMode::BOUND;
    Transition default_trans_ = Transition::LINEAR;
    Ease default_ease_ = Ease::IN_OUT;
    double speed_scale_ = 1.0;
    int loops_ = 1;
    int loops_done_ = 0;
    bool parallel_all_ = false;
    bool parallel_next_ = false;
    bool chain_next_ = false;
    bool killed_ = false;
    bool finished_ = false;
};

}  // namespace engine
