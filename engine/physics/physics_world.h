#pragma once
// The rigid-body world: a Box2D world in pixels, stepped at the scene tree's fixed physics rate.
//
// One step, in this order:
//   1. `before_step` of the bodies that asked for step hooks; then, for every body, a place set
//      through Node2D since the last step, its standing force and, under
//      DampingRule::EXPONENTIAL, the layer's own damping
//   2. the Box2D step (contacts are only recorded here: the world is locked)
//   3. positions and rotations copied to the body nodes, ending each body's path for the step
//      (where it began, where step hooks made it travel, where it ended)
//   4. the bodies' lists of current contacts brought up to date (normals and points are read
//      when asked for)
//   5. contact reports handed out: `contact_began` / `contact_ended` of the world and
//      `body_entered` / `body_exited` of the bodies, in the order Box2D found them
//   6. trigger areas tested along those paths, in the order they were made; their enter and
//      exit reports
//   7. `after_step` of the bodies that asked for step hooks
// Everything is deterministic: the same scene stepped the same way ends the same way.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/physics_contact.h"
#include "engine/physics/physics_query.h"

class b2World;
class b2Body;

namespace engine {

class SceneTree;
class PhysicsBody2D;
class PhysicsArea;

/// How moving bodies lose speed over time.
enum class DampingRule {
    /// Box2D's own: v *= 1 / (1 + step * damping), applied inside its step.
    BOX2D,
    /// The layer's own: v *= exp(-damping * step) before each step. It does not depend on the
    /// step rate, so a scene plays the same at 60 and at 140 steps per second.
    EXPONENTIAL,
};

/// Friction and bounce of one touching pair, chosen by a `MaterialRule`.
struct ContactMaterial {
    float friction = 0.0f;
    float bounce = 0.0f;
};

class PhysicsWorld : public Object {
public:
    /// Box2D's default, 1 metre per second: slower impacts do not bounce.
    static constexpr float DEFAULT_RESTITUTION_THRESHOLD = 100.0f;
    static constexpr int DEFAULT_VELOCITY_ITERATIONS = 8;
    static constexpr int DEFAULT_POSITION_ITERATIONS = 3;

    /// Friction and bounce for a touching pair. Runs inside the Box2D step (the world is
    /// locked): it may read the bodies but must not change any of them.
    using MaterialRule = std::function<ContactMaterial(const PhysicsBody2D&, const PhysicsBody2D&)>;

    /// A world with no gravity.
    PhysicsWorld();
    ~PhysicsWorld() override;

    // --- stepping --------------------------------------------------------------------------------
    /// Steps on every `physics_stepped` of `tree` (so not while it is paused) until detached.
    void attach(SceneTree& tree);
    void detach();
    /// One step of `delta` seconds; also how tests step by hand.
    void step(double delta);
    uint64_t step_count() const { return step_count_; }
    /// True while Box2D is stepping; bodies cannot be made, changed or freed then.
    bool is_locked() const;

    void set_gravity(Vec2 pixels_per_second_squared);
    Vec2 gravity() const;
    void set_iterations(int velocity, int position);
    int velocity_iterations() const { return velocity_iterations_; }
    int position_iterations() const { return position_iterations_; }
    /// Whether resting bodies may sleep at all (each body may also refuse).
    void set_sleeping_allowed(bool allowed);
    /// Whether fast bodies are swept against static ones (and bullets against everything).
    void set_continuous(bool continuous);

    // --- the game's own rules --------------------------------------------------------------------
    void set_damping_rule(DampingRule rule);
    DampingRule damping_rule() const { return damping_rule_; }
    /// Replaces Box2D's mix (friction sqrt(a * b), bounce max(a, b)) for every touching pair.
    /// An empty rule goes back to Box2D's mix.
    void set_material_rule(MaterialRule rule);
    /// Impacts closing slower than this (pixels per second) do not bounce. Lower it so that slow
    /// bounces still bounce.
    void set_restitution_threshold(float pixels_per_second);
    float restitution_threshold() const { return restitution_threshold_; }

    // --- contacts --------------------------------------------------------------------------------
    /// Pairs of bodies that began to touch in the last step, one report per body pair.
    Signal<const PhysicsContact&> contact_began;
    /// Pairs that ceased to touch (also when one of them turned its collision off).
    Signal<const PhysicsContact&> contact_ended;
    /// The same reports as lists, kept until the next step.
    const std::vector<PhysicsContact>& began_contacts() const { return began_; }
    const std::vector<PhysicsContact>& ended_contacts() const { return ended_; }

    // --- queries (pixels in and out) -------------------------------------------------------------
    /// The first body hit on the segment from `from` to `to` (on the shapes themselves, without
    /// the skin).
    std::optional<RayHit> ray_cast(Vec2 from, Vec2 to, const QueryFilter& filter = {}) const;
    /// The first body touched by a circle of `radius` moved from `from` by `motion`. A circle
    /// that already touches a body at its start hits it at fraction 0. Like the bodies it
    /// predicts, it stops on the 1 px skin Box2D keeps around segments, chains and polygons.
    std::optional<CircleCastHit> cast_circle(Vec2 from, float radius, Vec2 motion,
                                             const QueryFilter& filter = {}) const;
    /// Bodies with a shape holding `point`, by ascending id. Segments and chains hold no point.
    std::vector<Handle<PhysicsBody2D>> bodies_at_point(Vec2 point,
                                                       const QueryFilter& filter = {}) const;
    /// Bodies with a shape overlapping the circle, by ascending id.
    std::vector<Handle<PhysicsBody2D>> bodies_in_circle(Vec2 center, float radius,
                                                        const QueryFilter& filter = {}) const;

    // --- bookkeeping -----------------------------------------------------------------------------
    size_t body_count() const { return bodies_.size(); }
    size_t area_count() const { return areas_.size(); }
    /// The body with this id, if it still exists.
    PhysicsBody2D* find_body(uint64_t id) const;

private:
    friend class PhysicsBody2D;
    friend class PhysicsArea;
    struct Callbacks;
    struct RawEvent;
    struct PathBox {
        Vec2 lo, hi;
    };

    b2Body* add_body(PhysicsBody2D& body, int kind);
    void remove_body(PhysicsBody2D& body);
    void add_area(PhysicsArea& area);
    void remove_area(PhysicsArea& area);
    void set_hooks(PhysicsBody2D& body, bool wanted);
    void kind_changed(PhysicsBody2D& body);
    void hand_out_contacts();
    void test_areas();
    /// The indices in `moving_`, ascending, of the bodies whose path boxes meet the box from
    /// `lo` to `hi`: what an area tests. Every area asks, so the boxes sit side by side and are
    /// remade only after a body moved, came or went.
    void moving_near(Vec2 lo, Vec2 hi, std::vector<uint32_t>& found);
    b2World& _b2() const { return *world_; }

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    std::vector<PhysicsBody2D*> bodies_;  // in the order they were made
    std::vector<PhysicsBody2D*> moving_;  // the kinematic and dynamic ones, in the same order
    std::vector<PhysicsBody2D*> hooked_;  // bodies with step hooks, in the order they asked
    std::vector<Handle<PhysicsBody2D>> hooked_stepped_;
    std::vector<PhysicsArea*> areas_;  // in the order they were made
    std::vector<Handle<PhysicsArea>> areas_tested_;
    std::vector<PathBox> path_boxes_;  // by the index in moving_
    std::vector<uint32_t> near_;       // what moving_near found for the area being tested
    bool path_boxes_stale_ = true;
    std::vector<PhysicsContact> began_, ended_;
    uint64_t next_body_id_ = 1;
    uint64_t step_count_ = 0;
    int velocity_iterations_ = DEFAULT_VELOCITY_ITERATIONS;
    int position_iterations_ = DEFAULT_POSITION_ITERATIONS;
    float restitution_threshold_ = DEFAULT_RESTITUTION_THRESHOLD;
    DampingRule damping_rule_ = DampingRule::BOX2D;
    MaterialRule material_rule_;
    uint64_t attach_token_ = 0;
};

}  // namespace engine
