#pragma once
// The flying effect carriers in registration order. None joins once the round's settlement is
// done, and the registry never fills up: the wisp that would fill it is refused.

#include "engine/render/node_2d.h"

#include <cstddef>
#include <vector>

namespace game {

class WispRegistry {
public:
    static constexpr size_t MAX_WISPS = 500;

    /// What the registry asks of a wisp.
    class RegisteredWisp : public engine::Node2D {
    public:
        using engine::Node2D::Node2D;
        /// Fades out and frees itself; its action is not applied.
        virtual void kill_wisp() = 0;
        /// Dies and applies its action to its target at once.
        virtual void terminate() = 0;
        /// Hides, stops and frees itself at the end of the frame, never having acted.
        virtual void refuse() = 0;
    };

    /// What decides whether a wisp may join: the running game's settlement.
    class Gate {
    public:
        virtual bool is_closed_to_wisps() const = 0;

    protected:
        ~Gate() = default;
    };

    /// The running game sets itself (`owner`, as the object it is) as the gate while it is in
    /// the tree; with none set, or its owner freed, every wisp may join.
    void set_gate(const engine::Object& owner, const Gate& gate);
    /// Clears the gate when it is still `gate`.
    void unset_gate(const Gate& gate);

    std::vector<engine::Handle<RegisteredWisp>> active_wisps;

    void add_wisp(RegisteredWisp& wisp);
    void remove_wisp(RegisteredWisp& wisp);
    /// Every wisp registered when the call begins delivers its action, in order.
    void terminate_wisps();
    /// Every wisp registered when the call begins dies without acting.
    void clear_wisps();
    bool has_active_wisp() const { return !active_wisps.empty(); }

private:
    bool is_closed() const;

    engine::Handle<const engine::Object> gate_owner_;
    const Gate* gate_ = nullptr;
};

}  // namespace game
